#pragma once
// What names an effect class, all fixed by the effect's name: the class
// infos the window shows it by (the name, the icon and the key of its tip),
// its place in the effect table (kEffectId), its document key (kShortName)
// and the file of its built-in presets (kBuiltInPresets). The icon and the
// presets file are named by the lower-case name.
//
// It stands right after Q_OBJECT and leaves the class public. moc reads the
// class infos through it, since it sees this definition through the
// include path.
#define ZELTO_EFFECT_IDENTITY(effectId, name, lowerCaseName)                                                      \
    Q_CLASSINFO("FilterName", name)                                                                              \
    Q_CLASSINFO("FilterIcon", ":/filter/" lowerCaseName)                                                         \
    Q_CLASSINFO("FilterDescription", name "_HINT")                                                               \
public:                                                                                                          \
    static constexpr int kEffectId = effectId;                                                                   \
    static constexpr const char* kShortName = name;                                                              \
    static constexpr const char* kBuiltInPresets = ":/presets/Resources/Presets/" lowerCaseName ".xml";
