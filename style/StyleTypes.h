#pragma once

// Values the skins and the widgets share: custom colour roles, shape names
// and the numbers of the program's own style elements.

#include <QMap>
#include <QRgb>
#include <QStyle>

namespace Zelto {
namespace Style {

// The skins' own colours beyond the palette roles; the names are those of
// the "Extended.palette" files (spelling included).
#define ZELTO_CUSTOM_COLOR_ROLES(X)                                                                                            \
    X(ToolButtonHighlight, 1)                                                                                                  \
    X(MenuItemHighlight, 2)                                                                                                    \
    X(Button1, 3)                                                                                                              \
    X(Button2, 4)                                                                                                              \
    X(Splitter1, 5) X(ChartPen, 6) X(ChartGrid, 7) X(Layers1, 8) X(Layers2, 9) X(Layers3, 10) X(ColorComponent1, 11)           \
        X(RangeGradientSlider1, 12) X(RangeGradientSlider2, 13) X(ColorWidget2Pen, 14) X(ColorPalette1, 15) X(                 \
            ColorPalette2, 16) X(ColorPaletteDelimiter, 17) X(ColorPaletteInnerFrame, 18) X(ColorPaletteGradient0, 19)         \
            X(ColorPaletteGradient1, 20) X(ColorPaletteGradient2, 21) X(ColorBasketDark, 22) X(                                \
                ColorBasketLight, 23) X(ColorBasketSelected, 24) X(ColorBasketNormal, 25) X(ColorButton1, 26)                  \
                X(ColorButton2, 27) X(ColorButton3, 28) X(ColorButton4, 29) X(ColorButton5, 30) X(                             \
                    ComponentDark, 31) X(ComponentLight, 32)                                                                   \
                    X(ViewportTilteScheme, 33) X(ZipViewUiBase, 34) X(ZipViewUiHighlight, 35) X(ZipViewUiText, 36) X(          \
                        OverlayEdge, 37) X(OverlayTransparent,                                                                 \
                                           38) X(SwatchesLine,                                                                 \
                                                 39) X(HintText,                                                               \
                                                       40) X(HintBackground,                                                   \
                                                             41) X(SepartingLines,                                             \
                                                                   42) X(TabLineHighlight,                                     \
                                                                         43) X(TabLineShadow, 44)                              \
                        X(TabShadow, 45) X(TabBorder, 46) X(WindowTitle, 47) X(WindowBorder, 48) X(                            \
                            RulersBackground,                                                                                  \
                            49) X(RulersMarks, 50) X(RulersMouseMark, 51)                                                      \
                            X(NavigatorTicks, 52) X(RollupHeaderColor, 53) X(IndicatorArrowBase, 54) X(                        \
                                IndicatorArrowShadow,                                                                          \
                                55) X(IndicatorArrowHidhlight, 56) X(IndicatorArrowDisabled, 57)                               \
                                X(SliderFrame, 58) X(SliderArrow, 59) X(TopBarBackground, 60) X(                               \
                                    ProgressBarBackground, 61) X(ProgressBarItem, 62)                                          \
                                    X(ShowCaseCheckedItem, 63) X(WindowBase, 64) X(                                            \
                                        WindowAlternateBase, 65) X(ViewportBackground,                                         \
                                                                   66) X(DualSliderMiddleArea,                                 \
                                                                         67) X(ViewportSplitterLine,                           \
                                                                               68) X(ViewportSplitterLineDisabled,             \
                                                                                     69) X(ActiveTabHeaderColor, 70)           \
                                        X(TabSelectedTextColor,                                                                \
                                          71) X(ButtonNormalColor, 72) X(ButtonHoveredColor,                                   \
                                                                         73) X(ButtonClickedColor,                             \
                                                                               74) X(ButtonCheckedColor, 75)                   \
                                            X(ButtonDisabledColor, 76) X(TooLButtonBorder, 77) X(                              \
                                                RollupHeaderTextColor, 78) X(RollupTableInnerBorderColor,                      \
                                                                             79) X(DockingUnderTabTitleLineColor, 80)          \
                                                X(DockingWindowBorderColor,                                                    \
                                                  81) X(DockingFilterFooterSeparatorColor, 82)                                 \
                                                    X(SpinBoxBackgroundColor, 83) X(ScrollAreaDelimeter, 84) X(                \
                                                        ShadowEffectColor, 85) X(ComboBoxFrameColor,                           \
                                                                                 86) X(NavigatorImageFrameColor, 87)           \
                                                        X(SliderHandleColor, 88) X(SliderLeftColor, 89) X(                     \
                                                            SpinBoxFrameColor, 90) X(RGBSliderHandleColor,                     \
                                                                                     91) X(BrushPresetHoveredColor,            \
                                                                                           92)                                 \
                                                            X(NewDockPresetClickedColor, 93) X(                                \
                                                                NewDockPresetHoveredColor,                                     \
                                                                94) X(NewDockPresetCheskedColor, 95)                           \
                                                                X(HistoryDefaultColor, 96) X(FileInfoDefaultColor, 97) X(      \
                                                                    FileInfoAlternativeColor,                                  \
                                                                    98) X(BrushPresetUncheckedColor, 99)                       \
                                                                    X(SliderHandleFrameColor, 100) X(                          \
                                                                        ImageWindowCentralWidgetColor,                         \
                                                                        101) X(MenuAndComboboxSplittersColor,                  \
                                                                               102) X(FloatingDockFrameColor, 103)             \
                                                                        X(DoubleSliderHandsArea,                               \
                                                                          104) X(SliderDisableHandleFrameColor,                \
                                                                                 105) X(SliderDisableHandleColor, 106)         \
                                                                            X(PicturePresetComboBackSelectColor, 107) X(       \
                                                                                PicturePresetComboBackHoverColor,              \
                                                                                108) X(PicturePresetComboFrameNormalColor,     \
                                                                                       109)                                    \
                                                                                X(PicturePresetComboFrameSelectColor,          \
                                                                                  110) X(NotificationsNewsItemBackgroundColor, \
                                                                                         111)                                  \
                                                                                    X(ProductModeHoveredColor, 112) X(         \
                                                                                        ProductModeSelectedColor,              \
                                                                                        113) X(ProductModeActiveColor,         \
                                                                                               114)                            \
                                                                                        X(OnKeyBoardFocusColor, 115) X(        \
                                                                                            HighLightDecorationColor,          \
                                                                                            116)                               \
                                                                                            X(ScrollSliderColor, 117)

enum CustomColorRole : int {
    None = 0,
#define ZELTO_ROLE_ENUM(name, value) name = value,
    ZELTO_CUSTOM_COLOR_ROLES(ZELTO_ROLE_ENUM)
#undef ZELTO_ROLE_ENUM
        CustomColorRoleCount = 118
};

// Role -> ARGB; a role no file set is absent.
using CustomColorMap = QMap<int, QRgb>;

// The values of the "zeltoShape" property.
namespace Shape {
constexpr const char* None = "None";
constexpr const char* ToolType = "ToolType";
constexpr const char* ToolButton = "ToolButton";
constexpr const char* AboutButton = "AboutButton";
constexpr const char* PushLeft = "PushLeft";
constexpr const char* PushRight = "PushRight";
constexpr const char* PushWrapText = "PushWrapText";
constexpr const char* TopBar = "TopBar";
constexpr const char* ToolBar = "ToolBar";
constexpr const char* RoundedBox = "RoundedBox";
constexpr const char* RoundedFill = "RoundedFill";
constexpr const char* RoundedFillBack = "RoundedFillBack";
constexpr const char* ScrollMini = "ScrollMini";
constexpr const char* ScrollMidi = "ScrollMidi";
constexpr const char* ScrollOver = "ScrollOver";
constexpr const char* BorderOver = "BorderOver";
constexpr const char* BorderNone = "BorderNone";
constexpr const char* IconMenu = "IconMenu";
constexpr const char* SpinBoxDownArrow = "SpinBoxDownArrow";
constexpr const char* RectangularPushButton = "RectangularPushButton";
} // namespace Shape

// The program's own control elements, complex controls, primitives,
// sub-elements and metrics: the same numbers in every skin.
enum CustomControlElement : unsigned {
    CE_ToolPalettePanel = QStyle::CE_CustomBase + 1,
    CE_PopupPanel = QStyle::CE_CustomBase + 2,
    CE_ColorButtonSwatch = QStyle::CE_CustomBase + 3,
    CE_TabButton = QStyle::CE_CustomBase + 4,
    CE_ColorChip = QStyle::CE_CustomBase + 5,
    CE_RoundedFrame = QStyle::CE_CustomBase + 6,
};

enum CustomComplexControl : unsigned {
    CC_NewsIconButton = QStyle::CC_CustomBase + 2,
    CC_MainDockLines = QStyle::CC_CustomBase + 3,
    CC_LineDockFrame = QStyle::CC_CustomBase + 4,
    CC_FloatingDockFrame = QStyle::CC_CustomBase + 5,
    CC_HeaderBox = QStyle::CC_CustomBase + 6,
    CC_ColorPairLarge = QStyle::CC_CustomBase + 7,
    CC_ColorPairSmall = QStyle::CC_CustomBase + 8,
    CC_ColorSliderTrack = QStyle::CC_CustomBase + 9,
    CC_RangeSlider = QStyle::CC_CustomBase + 10,
};

inline QStyle::ControlElement customElement(int n) { return QStyle::ControlElement(QStyle::CE_CustomBase + n); }
inline QStyle::ComplexControl customControl(int n) { return QStyle::ComplexControl(QStyle::CC_CustomBase + n); }
inline QStyle::PrimitiveElement customPrimitive(int n) { return QStyle::PrimitiveElement(QStyle::PE_CustomBase + n); }
inline QStyle::SubElement customSubElement(int n) { return QStyle::SubElement(QStyle::SE_CustomBase + n); }
inline QStyle::PixelMetric customMetric(int n) { return QStyle::PixelMetric(QStyle::PM_CustomBase + n); }

} // namespace Style
} // namespace Zelto

namespace Style = Zelto::Style;
