#include "datastorage/ColorExchange.h"

#include "datastorage/ElementConvert.h"
#include "kernel/SettingsGroup.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace Zelto {
namespace DataStorage {

namespace {

constexpr float kLabScale = 255.99609375f;
constexpr uint32_t kTransformFlags = 64;
constexpr uint32_t kDefault = uint32_t(-1);

struct ModelInfo {
  uint32_t ids[5];
  int count;
  int alpha;  // component index of alpha, -1 without
};

const ModelInfo& modelInfo(ColorExchange::Model m) {
  static const ModelInfo info[] = {
      {{0}, 0, -1},                   // Channel: the channel field
      {{1, 13}, 2, 1},                // Gray
      {{2, 3, 4, 13}, 4, 3},          // RGB
      {{5, 6, 7, 8, 13}, 5, 4},       // CMYK
      {{9, 10, 11, 13}, 4, 3},        // Lab
      {{12}, 1, -1},                  // Indexed
  };
  return info[uint32_t(m) <= 5 ? uint32_t(m) : 0];
}

// Exact colour ids of a model, for conversions (0: none).
int exactModel(const PixelFormat& format) {
  switch (format.channelMask() & kColorChannelsMask) {
    case kGrayMask: return ColorExchange::Gray;
    case kRGBMask: return ColorExchange::RGB;
    case kCMYKMask: return ColorExchange::CMYK;
    case kLabMask: return ColorExchange::Lab;
    case kIndexedMask: return ColorExchange::Indexed;
    default: return 0;
  }
}

float clampUnit(float c) {
  if (!(c >= 0.0f)) return 0.0f;  // NaN and negatives
  return c > 1.0f ? 1.0f : c;
}

// Writes a float component as an element of type (8-bit, 16-bit or float).
void writeComponent(uint8_t* at, int32_t type, float c) {
  switch (type) {
    case -1: *at = componentToU8(c); break;
    case -2: {
      const uint16_t v = componentToU16(c);
      std::memcpy(at, &v, 2);
      break;
    }
    case -3: std::memcpy(at, &c, 4); break;
    default: break;  // other element types are not written directly
  }
}

// Writes value into every pair of the format whose id satisfies pick.
template <class Pick>
void writeIds(const PixelFormat& format, void* pixel, Pick pick) {
  uint8_t* base = static_cast<uint8_t*>(pixel);
  for (int i = 0; i < format.count; ++i) {
    const uint32_t id = format.pairs[i].id;
    float value;
    if (id != ChannelNone && pick(id, value)) writeComponent(base + format.offsets[i], format.commonType, value);
  }
}

// Settings keys of the colour components of models 1 to 4 (alpha is "T").
const char* const kSettingsKeys[][4] = {{}, {"L"}, {"R", "G", "B"}, {"C", "M", "Y", "K"}, {"L", "a", "b"}};

bool isAux(uint32_t id) { return id >= ChannelAlpha && id <= ChannelExtra; }

}  // namespace

uint8_t componentToU8(float c) { return uint8_t(clampUnit(c) * 255.0f + 0.5f); }

uint16_t componentToU16(float c) { return uint16_t(clampUnit(c) * 65535.0f + 0.5f); }

ColorExchange::ColorExchange(Model m) : model(m), channel(0), components{0.0f, 0.0f, 0.0f, 1.0f, 0.0f} {}

void ColorExchange::swap(ColorExchange& other) noexcept {
  std::swap(model, other.model);
  std::swap(channel, other.channel);
  profile.swap(other.profile);
  for (int i = 0; i < 5; ++i) std::swap(components[i], other.components[i]);
}

ColorExchange ColorExchange::fromLab(float L, float a, float b) {
  ColorExchange c(Lab);
  c.components[0] = L / 100.0f;
  c.components[1] = (a + 128.0f) / kLabScale;
  c.components[2] = (b + 128.0f) / kLabScale;
  c.components[3] = 1.0f;
  return c;
}

ColorExchange ColorExchange::fromQColor(const QColor& color) {
  ColorExchange c(RGB);
  c.components[0] = float(color.redF());
  c.components[1] = float(color.greenF());
  c.components[2] = float(color.blueF());
  c.components[3] = float(color.alphaF());
  return c;
}

ColorExchange::Model ColorExchange::modelFromColorSpace(uint32_t colorSpace) {
  switch (colorSpace) {
    case kColorSpaceGray: return Gray;
    case kColorSpaceRGB: return RGB;
    case kColorSpaceCMYK: return CMYK;
    case kColorSpaceLab: return Lab;
    default: return Channel;
  }
}

ColorExchange::Model ColorExchange::modelOfFormat(const PixelFormat& format) {
  const uint32_t ids = format.channelMask() & kColorChannelsMask;
  if (ids == 0) return Channel;
  if ((ids & ~kRGBMask) == 0) return RGB;
  if ((ids & ~kLabMask) == 0) return Lab;
  if ((ids & ~kCMYKMask) == 0) return CMYK;
  if (ids == kGrayMask) return Gray;
  if (ids == kIndexedMask) return Indexed;
  return Channel;
}

ColorExchange ColorExchange::fromPixel(const PixelFormat& format, const ProfileRef& prof, const void* pixel) {
  ColorExchange c(modelOfFormat(format));
  c.profile = prof;
  if (c.model == Channel) {
    c.profile.reset();
    const uint32_t aux = format.channelMask() & kAuxChannelsMask;
    c.channel = aux ? uint32_t(__builtin_ctz(aux)) : 32u;
    c.components[0] = 0.0f;
    c.components[1] = 1.0f;
    c.components[3] = 0.0f;
    if (pixel && isAux(c.channel)) {
      const uint8_t* at = static_cast<const uint8_t*>(pixel) + format.offsetOf(c.channel);
      switch (format.commonType) {
        case -3: std::memcpy(&c.components[0], at, 4); break;
        case -2: {
          uint16_t v;
          std::memcpy(&v, at, 2);
          c.components[0] = float(v) * (1.0f / 65535.0f);
          break;
        }
        case -1: c.components[0] = float(*at) * (1.0f / 255.0f); break;
        default: break;
      }
    }
    return c;
  }
  if (!pixel) return c;
  // The pixel as floats, one per pair.
  float values[kMaxFormatChannels] = {};
  if (format.commonType == -3)
    std::memcpy(values, pixel, size_t(format.count) * 4);
  else
    convertMemory(values, pixel, -3, format.commonType, format.count);  // refuses mixed types
  const ModelInfo& info = modelInfo(c.model);
  for (int k = 0; k < info.count; ++k) {
    const uint32_t id = info.ids[k];
    c.components[k] = format.hasChannel(id) ? values[format.index[id]] : (id >= ChannelAlpha ? 1.0f : 0.0f);
  }
  return c;
}

PixelFormat ColorExchange::pixelFormat() const {
  if (model == Channel) return channel < 32 ? PixelFormat(1u << channel, -3) : PixelFormat::empty();
  const ModelInfo& info = modelInfo(model);
  return PixelFormat(info.ids, info.count, -3);
}

void ColorExchange::toPixel(const PixelFormat& format, const ProfileRef& targetProfile, void* pixel) const {
  if (!pixel) return;
  const uint32_t colorIds = format.channelMask() & kColorChannelsMask;
  if (model == Channel) {
    if (colorIds == kGrayMask) {
      writeIds(format, pixel, [&](uint32_t id, float& v) {
        v = id == ChannelGray ? components[0] : 1.0f;
        return id == ChannelGray || isAux(id);
      });
    } else if (colorIds == 0) {
      writeIds(format, pixel, [&](uint32_t id, float& v) {
        v = components[0];
        return isAux(id);
      });
    } else {
      const PixelFormat grey(kGrayMask, -3);
      if (RowConverterRef conv = makeColorConversion(grey, profile, format, targetProfile, kDefault, kDefault,
                                                     kTransformFlags))
        conv->convert(components, pixel, 1);
    }
    return;
  }
  if (RowConverterRef conv = makeColorConversion(pixelFormat(), profile, format, targetProfile, kDefault,
                                                 kDefault, kTransformFlags)) {
    conv->convert(components, pixel, 1);
    return;
  }
  // Same colour space, or no conversion possible: copy what both sides share.
  const ModelInfo& info = modelInfo(model);
  writeIds(format, pixel, [&](uint32_t id, float& v) {
    for (int k = 0; k < info.count; ++k)
      if (info.ids[k] == id) {
        v = components[k];
        return true;
      }
    v = id >= ChannelAlpha ? 1.0f : 0.0f;
    return true;
  });
}

void ColorExchange::convertTo(ColorExchange& target) const {
  if (model == Channel && target.model == Channel) {
    target.components[0] = components[0];
    return;
  }
  toPixel(target.pixelFormat(), target.profile, target.components);
}

QColor ColorExchange::toQColor(const ProfileRef& targetProfile) const {
  if (model == Channel) {
    const float g = clampUnit(components[0]);
    return QColor::fromRgbF(g, g, g, 1.0);
  }
  if (model == Gray && !profile && !targetProfile) {
    const float g = clampUnit(components[0]);
    return QColor::fromRgbF(g, g, g, clampUnit(components[1]));
  }
  static const uint32_t rgbaIds[] = {ChannelRed, ChannelGreen, ChannelBlue, ChannelAlpha};
  float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
  toPixel(PixelFormat(rgbaIds, 4, -3), targetProfile, rgba);
  return QColor::fromRgbF(clampUnit(rgba[0]), clampUnit(rgba[1]), clampUnit(rgba[2]), clampUnit(rgba[3]));
}

bool ColorExchange::isEqual(const ColorExchange& other, bool ignoreAlpha) const {
  if (model != other.model || channel != other.channel || uint32_t(model) > 4) return false;
  static const int compared[] = {1, 2, 4, 5, 4};
  const int n = compared[model] - (ignoreAlpha && model != Channel ? 1 : 0);
  for (int i = 0; i < n; ++i)
    if (!(components[i] == other.components[i])) return false;
  if (profile == other.profile) return true;
  if (!profile) return other.profile == defaultProfileOfModel(int(model));
  if (!other.profile) return profile == defaultProfileOfModel(int(model));
  return false;
}

void ColorExchange::save(SettingsGroupRW& parent, const QString& name, const ColorExchange& color) {
  SettingsGroupRW group(parent, name);
  for (const QString& key : group.allKeys()) group.remove(key);
  ColorExchange value = color;
  if (color.model != Channel && color.profile && color.profile != defaultProfileOfModel(int(color.model))) {
    // Profiles are never stored: a colour in another profile is kept as Lab.
    value = ColorExchange(Lab);
    color.convertTo(value);
  }
  const float* c = value.components;
  auto put = [&](const char* key, float v) { group.setValue(QString::fromLatin1(key), double(v)); };
  if (value.model == Channel || value.model == Indexed) {
    group.setValue("colorSpace", value.model == Indexed ? 5 : 0);
    group.setValue("Extra", int(value.channel));
    put("L", c[0]);
    return;
  }
  group.setValue("colorSpace", int(value.model));
  const ModelInfo& info = modelInfo(value.model);
  for (int k = 0; k < info.count - 1; ++k) put(kSettingsKeys[value.model][k], c[k]);
  if (c[info.alpha] != 1.0f) put("T", c[info.alpha]);
}

ColorExchange ColorExchange::load(const SettingsGroupRO& parent, const QString& name,
                                  const ColorExchange& defaultColor) {
  SettingsGroupRO group(parent, name);
  const int space = group.value("colorSpace", 0).toInt();
  if (space < 0 || space > 4) return defaultColor;
  auto get = [&](const char* key, float fallback) {
    return group.value(QString::fromLatin1(key), double(fallback)).toFloat();
  };
  if (space == 0) {
    const int extra = group.value("Extra", 0).toInt();
    if (extra < int(ChannelAlpha) || extra > int(ChannelExtra)) return defaultColor;
    const float v = get("L", 0.0f);
    return fromPixel(PixelFormat(1u << uint32_t(extra), -3), ProfileRef(), &v);
  }
  const Model m = Model(space);
  const ModelInfo& info = modelInfo(m);
  float values[5] = {};
  for (int k = 0; k < info.count - 1; ++k) values[k] = get(kSettingsKeys[space][k], 0.0f);
  values[info.count - 1] = get("T", 1.0f);
  ColorExchange probe(m);
  return fromPixel(probe.pixelFormat(), ProfileRef(), values);
}

RowConverterRef makeColorConversion(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                    const PixelFormat& destinationFormat, const ProfileRef& destinationProfile,
                                    uint32_t intent, uint32_t proofIntent, uint32_t flags) {
  const int sourceModel = exactModel(sourceFormat);
  const int destinationModel = exactModel(destinationFormat);
  if (sourceModel == destinationModel && sourceProfile == destinationProfile) return RowConverterRef();
  const ProfileRef from = sourceModel && !sourceProfile ? defaultProfileOfModel(sourceModel) : sourceProfile;
  const ProfileRef to =
      destinationModel && !destinationProfile ? defaultProfileOfModel(destinationModel) : destinationProfile;
  if ((sourceModel == destinationModel && from == to) || !from || !to) return RowConverterRef();
  const auto build = colorEngineHooks().buildConversion;
  return build ? build(sourceFormat, from, destinationFormat, to, intent, proofIntent, flags) : RowConverterRef();
}

// ---------------------------------------------------------------------------

const char* const DragAndDropColorExchange::kMimeType = "application/zelto-color-drag&drop";

DragAndDropColorExchange::DragAndDropColorExchange(const ColorExchange& color) : m_color(color) {
  // Offered by format only; the colour travels in the object, not as bytes.
  setData(QString::fromLatin1(kMimeType), QByteArray());
}

const ColorExchange* DragAndDropColorExchange::colorOf(const QMimeData* data) {
  const auto* ours = qobject_cast<const DragAndDropColorExchange*>(data);
  return ours ? &ours->m_color : nullptr;
}

namespace {
const int g_colorExchangeMetaType =
    qRegisterMetaType<ColorExchange>("Zelto::DataStorage::ColorExchange");
}

}  // namespace DataStorage
}  // namespace Zelto
