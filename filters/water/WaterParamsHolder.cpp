// The water's record in the document's metadata, apart from the record so
// that the record's readers need no document.

#include "filters/water/WaterParams.h"

namespace Zelto::Document::Filters {

WaterParamsHolder* WaterParamsHolder::detach(ptr_t& holder)
{
    auto* own = dynamic_cast<WaterParamsHolder*>(holder.get());
    if (!own || own->refCount() < 2)
        return own;
    ptr_t copy(new WaterParamsHolder(*own));
    holder = copy;
    return static_cast<WaterParamsHolder*>(holder.get());
}

VariantDataHolder::ptr_t* WaterParamsHolder::slotForWrite(QVariant* value)
{
    if (!value || value->userType() != VariantDataHolder::metaTypeId() || !value->constData())
        return nullptr;
    return static_cast<ptr_t*>(value->data());
}

const VariantDataHolder::ptr_t& WaterParamsHolder::slot(const QVariant& value)
{
    static const ptr_t none;
    if (value.userType() != VariantDataHolder::metaTypeId() || !value.constData())
        return none;
    return *static_cast<const ptr_t*>(value.constData());
}

} // namespace Zelto::Document::Filters
