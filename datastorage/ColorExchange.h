#pragma once
// A colour value as widgets, settings and effects pass it around: a colour
// in one of five models (or one value of an extra channel) with the profile
// it is meant in. Converts to and from Qt colours and single pixels, and is
// saved to settings under short keys.
//
// Conversions between colour spaces go through the engine hooks of
// ColorExchangeEngine.h; without them (or without a transform) the channels
// both sides share are copied.

#include "datastorage/ColorExchangeEngine.h"
#include "datastorage/PixelFormat.h"

#include <QColor>
#include <QMetaType>
#include <QMimeData>
#include <QString>

#include <cstdint>

namespace Zelto {
class SettingsGroupRO;
class SettingsGroupRW;

namespace DataStorage {

class ColorExchange {
public:
  enum Model : uint32_t { Channel = 0, Gray = 1, RGB = 2, CMYK = 3, Lab = 4, Indexed = 5 };

  // Opaque black for RGB and Lab; for other models only component 3 is 1.
  ColorExchange(Model model = RGB);
  void swap(ColorExchange& other) noexcept;

  // L 0..100, a and b -128..128.
  static ColorExchange fromLab(float L, float a, float b);
  static ColorExchange fromQColor(const QColor& color);
  static ColorExchange fromPixel(const PixelFormat& format, const ProfileRef& profile, const void* pixel);

  // Float format of the model's channel ids (the channel field for Channel).
  PixelFormat pixelFormat() const;
  // Writes the colour into one interleaved pixel, meant in the given profile.
  void toPixel(const PixelFormat& format, const ProfileRef& profile, void* pixel) const;
  // The target, in its own model, channel and profile, shows this colour.
  void convertTo(ColorExchange& target) const;
  QColor toQColor(const ProfileRef& targetProfile = ProfileRef()) const;
  bool isEqual(const ColorExchange& other, bool ignoreAlpha) const;

  static void save(SettingsGroupRW& parent, const QString& name, const ColorExchange& color);
  static ColorExchange load(const SettingsGroupRO& parent, const QString& name, const ColorExchange& defaultColor);

  // 'GRAY' 1, 'RGB ' 2, 'CMYK' 3, 'Lab ' 4, anything else 0.
  static Model modelFromColorSpace(uint32_t colorSpace);
  // Model of a pixel format by its colour ids (a subset of RGB counts as RGB).
  static Model modelOfFormat(const PixelFormat& format);

  Model model;
  uint32_t channel;  // Channel model: the extra channel (13..16); else 0
  ProfileRef profile;
  float components[5];
};

// Row converter between two (format, profile) pairs, or empty when both
// sides are in the same model and profile or no conversion can be built.
// An empty profile stands for the default profile of the format's model.
// Intent, proofing intent and flags of all bits set ask for the defaults.
constexpr uint32_t kColorDefaultOption = ~0u;
// Transform flag for one-off conversions of whole images: the engine builds
// no precalculated tables.
constexpr uint32_t kTransformNoPrecalculation = 64;
RowConverterRef makeColorConversion(const PixelFormat& sourceFormat, const ProfileRef& sourceProfile,
                                    const PixelFormat& destinationFormat, const ProfileRef& destinationProfile,
                                    uint32_t intent, uint32_t proofIntent, uint32_t flags);

// A float component as an element of an integer type: clamped to 0..1 (NaN
// becomes 0), then the integer part of c * max + 0.5 in single precision.
uint8_t componentToU8(float c);
uint16_t componentToU16(float c);

// Drag-and-drop payload carrying a colour inside the process.
class DragAndDropColorExchange : public QMimeData {
  Q_OBJECT
public:
  static const char* const kMimeType;  // "application/zelto-color-drag&drop"
  explicit DragAndDropColorExchange(const ColorExchange& color);
  const ColorExchange& color() const { return m_color; }
  // The carried colour, or null when the mime data is not ours.
  static const ColorExchange* colorOf(const QMimeData* data);

private:
  ColorExchange m_color;
};

}  // namespace DataStorage
}  // namespace Zelto

Q_DECLARE_METATYPE(Zelto::DataStorage::ColorExchange)
