<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>aj&amp;uda...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>Sobre a ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Site da ZELTO</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>points</source>
        <translation>pontos</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>paicas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentagem</translation>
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
        <translation>Instalação</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
