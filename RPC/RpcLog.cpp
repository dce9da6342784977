#include "RPC/RpcLog.h"

Q_LOGGING_CATEGORY(lcAdobePlugin, "lib.adobeplugin")
