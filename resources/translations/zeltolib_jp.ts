<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>バージョン情報: ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO ウェブサイト</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>points</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PluginErrorMessage</name>
    <message>
        <source>Installation</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
