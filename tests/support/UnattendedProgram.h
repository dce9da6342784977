#pragma once
// The environment for a program started by a test through the host
// emulator and left alone: its own home with the settings given, the
// offscreen platform, no bridge log, and the autopilot's Apply as soon as
// the window shows.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zelto::Test {

// Writes the settings (Qt's INI text) into home's configuration and returns
// the environment additions; empty, with a failure added, when the file
// cannot be written.
inline std::vector<std::string> unattendedEnvironment(const QString& home, const QByteArray& settings)
{
    const QString config = home + QStringLiteral("/.config/ZELTO");
    QDir().mkpath(config);
    QFile file(config + QStringLiteral("/Verdaline.conf"));
    if (!file.open(QIODevice::WriteOnly) || file.write(settings) != settings.size()) {
        ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
        return {};
    }
    file.close();
    const std::string h = home.toStdString();
    return {"HOME=" + h, "XDG_CONFIG_HOME=" + h + "/.config", "QT_QPA_PLATFORM=offscreen", "ZELTO_RPC_LOG=0",
            "ZELTO_UI_AUTOPILOT=apply"};
}

} // namespace Zelto::Test
