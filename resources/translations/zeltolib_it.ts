<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Esegui</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;guida...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>Informazioni su ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferenze...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Sito web di ZELTO</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pollici</translation>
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
        <translation>punti</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>pica</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentuale</translation>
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
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
