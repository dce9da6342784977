<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>この画像モードではプレビューできません</translation>
    </message>
</context>
</TS>
