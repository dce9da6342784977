<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Hindurchwirken</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Sprenkeln</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Abdunkeln</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplizieren</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Farbig nachbelichten</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Linear nachbelichten</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Dunklere Farbe</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Negativ multiplizieren</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Farbig abwedeln</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Linear abwedeln</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Hellere Farbe</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Ineinanderkopieren</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Weiches Licht</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Hartes Licht</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Lineares Licht</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Strahlendes Licht</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Lichtpunkt</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Hart mischen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrahieren</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividieren</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminanz</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hindurchwirken&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Nur für Ebenengruppen: Die Ebenen der Gruppe werden untereinander und mit den darunterliegenden Ebenen verrechnet, als wären sie nicht gruppiert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Keine Wechselwirkung: Die Ebenen werden nur über die Deckkraft gemischt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sprenkeln&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Wirkt unter 100 % Deckkraft: Eine geringere Deckkraft blendet zufällige Pixel der oberen Ebene aus und zeigt dort die untere Ebene.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Abdunkeln&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Die dunklere der beiden Ebenen ist sichtbar; Weiß auf der oberen Ebene bewirkt nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Multiplizieren&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Dunkelt ab: Weiß wird transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Farbig nachbelichten&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Dunkelt die untere Ebene durch mehr Kontrast ab; Weiß bewirkt nichts. Stärker als Multiplizieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Linear nachbelichten&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Wie Farbig nachbelichten, aber weicher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dunklere Farbe&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vergleicht die Pixel beider Ebenen und zeigt das dunklere.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Aufhellen&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Die hellere der beiden Ebenen ist sichtbar; Schwarz auf der oberen Ebene bewirkt nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Negativ multiplizieren&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Hellt auf: Schwarz wird transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Farbig abwedeln&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Hellt die untere Ebene durch weniger Kontrast auf; Schwarz bewirkt nichts. Stärker als Negativ multiplizieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Linear abwedeln&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Wie Farbig abwedeln, aber schwächer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hellere Farbe&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Vergleicht die Pixel beider Ebenen und zeigt das hellere.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Ineinanderkopieren&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Multiplizieren oder Negativ multiplizieren, je nach Helligkeit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Weiches Licht&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Hellt auf, wo die obere Ebene heller als 50 % Grau ist, und dunkelt ab, wo sie dunkler ist; 50 % Grau bewirkt nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hartes Licht&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Dasselbe mit Multiplizieren und Negativ multiplizieren und mehr Kontrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lineares Licht&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Erhöht oder senkt die Helligkeit, je nachdem, ob das obere Pixel heller oder dunkler als 50 % Grau ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Strahlendes Licht&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Erhöht oder senkt den Kontrast, je nachdem, ob das obere Pixel heller oder dunkler als 50 % Grau ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lichtpunkt&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ersetzt dunklere oder hellere untere Pixel, je nachdem, ob das obere Pixel heller oder dunkler als 50 % Grau ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Hart mischen&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Jeder Kanal mit einer Summe von 255 oder mehr wird 255, alle anderen 0: Das Bild wird auf acht Farben reduziert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Differenz&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Zeigt den Tonwertunterschied: Weiß kehrt um, Schwarz ändert nichts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Ausschluss&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Wie Differenz, mit weniger Kontrast.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subtrahieren&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Subtrahiert die Werte; negative Ergebnisse werden schwarz.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dividieren&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Teilt die untere Ebene durch die obere; ein Bild, durch sich selbst geteilt, wird weiß.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Farbton&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Behält Helligkeit und Sättigung der unteren Ebene und übernimmt den Farbton der oberen Ebene.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sättigung&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Behält Helligkeit und Farbton der unteren Ebene und übernimmt die Sättigung der oberen Ebene.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Farbe&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Behält die Helligkeit der unteren Ebene und übernimmt Farbton und Sättigung der oberen Ebene.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminanz&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Behält Farbton und Sättigung der unteren Ebene und übernimmt die Helligkeit der oberen Ebene.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;Hilfe...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>Über ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO-Website</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>Zoll</translation>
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
        <translation>Punkt</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>Pica</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>px</source>
        <comment>Short</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>Zoll</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation type="unfinished">Size</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation type="unfinished">Cloudiness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished">Density</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished">Transparency</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation type="unfinished">Smoothness</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished">Boundary</translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished">Color</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Size&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larger values make the elements of the clouds larger.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Cloudiness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values pile more clouds into the same area.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Density&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds denser and brighter.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Transparency&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values make the clouds paler and let more of the image show through.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Smoothness&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Higher values blur the edges of the clouds, up to fog.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Boundary&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Acts only at the border of the mask: at the lowest value the clouds end exactly at the border; higher values pull the edge of the clouds inward.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation type="unfinished">&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Click the color plate to choose the color of the clouds in a color dialog.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation type="unfinished">Clouds, haze or fog inside the area you paint.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Cumulus</source>
        <translation type="unfinished">Clouds</translation>
    </message>
</context>
</TS>
