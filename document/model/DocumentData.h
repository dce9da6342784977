#pragma once
// One version of a document: pixel format, colour profile, size, metadata,
// the layer tree, extra channels and the view state recorded with the
// version. Every object member is a shared copy-on-write holder, so versions
// share whatever they did not change.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"
#include "document/model/ExtraChannel.h"
#include "document/layers/LayerGroup.h"
#include "document/model/MetaData.h"
#include "document/model/Scriptable.h"

#include <QImage>
#include <QMetaType>
#include <QSize>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Zelto {
namespace Document {

// Selection and targets recorded with a version.
struct ViewState
{
    std::vector<std::uint32_t> selectedLayers;
    std::uint32_t maskMode = 0;
    bool viewFlag = false;
    std::vector<std::uint32_t> viewIds;

    bool operator==(const ViewState& o) const
    {
        return maskMode == o.maskMode && viewFlag == o.viewFlag && selectedLayers == o.selectedLayers &&
               viewIds == o.viewIds;
    }
    bool operator!=(const ViewState& o) const { return !(*this == o); }
    void clear() { *this = ViewState(); }
};

using IdSets = std::map<std::int32_t, std::set<std::int32_t>>;

// Thumbnail kinds of DocumentData::setThumbnail.
enum class ThumbnailKind : int { Content = 0, Mask = 1, ExtraChannel = 2 };

class DocumentData : public Scriptable
{
    Q_OBJECT
public:
    using ptr_t = CowPtr<DocumentData>;
    static constexpr std::uint32_t kDefaultFormat = 0x201C;
    static constexpr double kDefaultResolution = 72.0;

    DocumentData();
    // Shares profile, metadata, root and extra channels; copies the view
    // state; a copy is never pinned.
    DocumentData(const DocumentData& other);
    Scriptable* clone() const override;

    std::uint32_t format() const { return m_format; }
    void setFormat(std::uint32_t mask) { m_format = mask & DataStorage::kPyramidChannelsMask; }
    std::int32_t elementType() const { return m_elementType; }
    void setElementType(std::int32_t type) { m_elementType = type; }
    const DataStorage::ProfileRef& profile() const { return m_profile; }
    void setProfile(const DataStorage::ProfileRef& profile) { m_profile = profile; }
    QSize size() const { return m_size; }
    void setSize(QSize size) { m_size = size; }

    const MetaData::ptr_t& metaData() const { return m_metaData; }
    void setMetaData(const MetaData::ptr_t& metaData) { m_metaData = metaData; }
    const MetaDataSection::ptr_t& metaDataSection(const char* path) const;
    // Null when the version has no metadata (none is created).
    MetaDataSection::ptr_t* metaDataSectionForWrite(const char* path);
    bool removeMetaDataSection(const char* path);
    // Pixels per inch from "/STD"; 72 x 72 when missing or not positive.
    void resolution(double& x, double& y) const;

    const LayerGroup::ptr_t& root() const { return m_root; }
    LayerGroup::ptr_t& rootForWrite() { return m_root; }
    const Layer::ptr_t* findLayer(std::uint32_t id) const;
    // Adds a layer (giving it a free id when it has none) under the group
    // parentId, above or below refId; the id, or 0 when parentId names no group.
    // The caller's holder is detached when the layer needs an id.
    std::uint32_t addLayer(Layer::ptr_t& layer, std::uint32_t parentId, std::uint32_t refId, int position);
    std::uint32_t addLayer(Layer::ptr_t&& layer, std::uint32_t parentId, std::uint32_t refId, int position)
    {
        return addLayer(layer, parentId, refId, position);
    }

    const std::vector<ExtraChannel::ptr_t>& extraChannels() const { return m_extraChannels; }
    std::vector<ExtraChannel::ptr_t>& extraChannelsForWrite() { return m_extraChannels; }
    // The first extra channel with the id; with requireContent only when it
    // has non-empty bounds. Null when nothing qualifies.
    const ExtraChannel::ptr_t* findExtraChannel(std::uint32_t id, bool requireContent) const;

    ViewState viewState;
    std::uint32_t activeExtraChannel = 0;
    IdSets idSets;
    bool pinned = false;

    void setThumbnail(ThumbnailKind kind, std::uint32_t id, const QImage& image, const QString& text);

private:
    std::uint32_t m_format = kDefaultFormat;
    std::int32_t m_elementType = DataStorage::ElemU8;
    DataStorage::ProfileRef m_profile;
    QSize m_size{0, 0};
    MetaData::ptr_t m_metaData;
    LayerGroup::ptr_t m_root;
    std::vector<ExtraChannel::ptr_t> m_extraChannels;
};

} // namespace Document
} // namespace Zelto

Q_DECLARE_METATYPE(Zelto::Document::DocumentData::ptr_t)
