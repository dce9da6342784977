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
    <message>
        <source>Plus</source>
        <translation>Addieren</translation>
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
    <message>
        <source>%1 home page...</source>
        <translation>Homepage von %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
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
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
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
        <translation>px</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <comment>Short</comment>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <comment>Short</comment>
        <translation>cm</translation>
    </message>
    <message>
        <source>pt</source>
        <comment>Short</comment>
        <translation>pt</translation>
    </message>
    <message>
        <source>pc</source>
        <comment>Short</comment>
        <translation>pc</translation>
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
        <translation>Bitte ziehen Sie diese Datei in den Plugins-Ordner von Photoshop oder Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Nicht anwenden</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Möchten Sie die Änderungen anwenden?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Möchten Sie die Änderungen an %1 anwenden?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Frage, Warnung oder Meldung</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navigator&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeigt das ganze Bild; der Rahmen markiert den im Fenster sichtbaren Ausschnitt. Ziehen Sie den Rahmen, um sich im Bild zu bewegen, und ändern Sie den Maßstab mit dem Regler, den Schaltflächen oder dem Zoomfeld.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Protokollpinsel</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Hand-Werkzeug</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Zoom-Werkzeug</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Auswahl laden</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Striche laden</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Protokollpinsel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Malen Sie mit diesem Werkzeug auf das Bild, um dort, wo der Effekt nicht erwünscht ist, das Originalbild zurückzuholen. Mit einem Rechtsklick auf das Bild ändern Sie Größe und Härte des Pinsels.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hand-Werkzeug&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie das Bild mit diesem Werkzeug, um es im Fenster zu verschieben, wenn es nicht ganz hineinpasst. Halten Sie die Leertaste gedrückt, um es bei einem anderen Werkzeug zu verwenden.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zoom-Werkzeug&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Bild, um es zu vergrößern; halten Sie &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Wahltaste&lt;/b&gt; auf dem Mac) gedrückt und klicken Sie, um es zu verkleinern.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Härte</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Streudichte</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Streudeckkraft</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Durchmesser des Pinsels in Pixeln.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Härte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Schärfe der Pinselkante. Bei niedrigen Werten ist die Kante weich, bei 100 scharf.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark ein Pinselstrich wirkt. Bei 100 wirkt der Pinsel voll.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Streudichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie dicht der Pinsel seine Tupfer streut.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Streudeckkraft&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Deckkraft der gestreuten Tupfer.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>Der Name einer Vorgabe darf keine Schrägstriche ('/' und '\') enthalten.</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Diese Vorgabe überschreiben?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Diese Vorgabe löschen?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Es gibt noch kein Ergebnis. Klicken Sie zuerst auf Ausführen.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Es gibt noch kein Ergebnis. Klicken Sie zuerst auf Ausführen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Transformieren</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Mit diesem Werkzeug ändern Sie Größe und Lage der Auswahl. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Auswahlpinsel</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Auswahlfüllung</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Transformieren</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Blauer Stift</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Auswahlpinsel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug markieren Sie die Bereiche, auf die der Effekt angewendet wird. Je nachdem, wie die Auswahl in den Einstellungen dargestellt wird, zeichnet das Werkzeug eine rote Linie mit harter Kante oder umschließt den gewählten Bereich mit einer „laufenden“ gestrichelten Linie.</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Radiergummi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug löschen Sie Auswahlbereiche.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Auswahlfüllung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Das Werkzeug füllt einen mit dem &lt;b&gt;Auswahlpinsel&lt;/b&gt; umrandeten Bereich (hilfreich für große Flächen). Ist der Bereich nicht mit dem Auswahlpinsel umrandet, wird das ganze Bild ausgewählt. Im „Radiermodus“ löscht die Auswahlfüllung alle Auswahlen im Bild: Klicken Sie dazu mit der linken Maustaste bei gedrückter Strg-Taste (Windows) bzw. Cmd-Taste (Mac).</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Mit diesem Werkzeug ändern Sie Größe und Lage der Auswahl. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Blauer Stift&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Markiert mit einer blauen Linie die zweite Art von Bereichen, die der Effekt anders behandelt.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Es ist kein Bild geöffnet.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Das Bild wird gerade geändert; versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>Der Effekt wird nur in einem ausgewählten Bereich angewendet! Markieren Sie die Bereiche mit den Auswahlwerkzeugen.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Zeichnen Sie mit dem Werkzeug Richtung Linien.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Fehler beim Speichern der Daten in %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Fehler beim Laden aus %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>Die Datei „%1“ kann für diesen Effekt nicht verwendet werden.  
Wählen Sie den Effekt %2, um diese Datei zu laden. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>Die Datei %1 ist zu groß für eine Auswahl.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>Die Auswahl in %1 misst %2 x %3 Pixel und ist zu groß für dieses Bild.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Keine Ebene ausgewählt</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Mehr als eine Ebene ausgewählt</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>Auf die Ebene kann nicht zugegriffen werden</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>Die Ebene ist keine Pixelebene</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>Die Ebene ist gesperrt</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>Die Pixel der Ebene sind gesperrt</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Für die aktuellen Kanäle nicht verfügbar</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Für die Maske nicht verfügbar</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Vorhänge aus Polarlicht, die aus den gezeichneten Linien aufsteigen.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Zeichnet leuchtende Blitze entlang der gezeichneten oder aus den Beispielen gewählten Linien.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Bedeckt den gemalten Bereich mit einer beleuchteten Eisschicht, durchzogen von Nadel- und Federkristallen.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>Keine Ausschlussstriche zum Speichern</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Farbe wählen</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbregler&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Verschieben Sie die Regler oder geben Sie Werte ein, um die Farbe Komponente für Komponente festzulegen.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>Kopie</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Ebene %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>W</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>Es wurde kein 3D-Grafikbeschleuniger gefunden.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Der Grafikbeschleuniger kann nicht gestartet werden:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>Der Grafikkarte &lt;%1&gt; fehlen benötigte Funktionen:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Bitte senden Sie die Protokolldatei „ZELTO.log“ an unser Support-Team.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Farbbereich</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Farbmischung</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Leuchtflecken</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Fleckengröße</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Verwischen</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Vertikales Verwischen</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Weicher Übergang</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Verformung</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Füllmethode</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farben&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wählen Sie die Farben des Polarlichts. Der linke Rand bestimmt die Farben am unteren Ende des Leuchtens, der rechte die Farben oben.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farben umkehren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Das Kontrollkästchen kehrt die Reihenfolge der Farben um.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Füllmethode&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wählen Sie, wie das Bild mit dem Effekt gemischt wird.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbmischung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter bestimmt, wie stark sich die Farben mischen. Bei niedrigen Werten sind die Farben klar getrennt. Erhöhen Sie den Wert, um die Übergänge weicher zu machen und die Farben zu mischen.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Helligkeit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter bestimmt den Anteil heller Töne.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deckkraft&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter regelt die Transparenz des Polarlichts und die Sichtbarkeit des Hintergrunds. Bei 100 ist das Leuchten deckend, bei niedrigeren Werten wird es heller und schwächer.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Leuchtflecken&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter steuert die Unregelmäßigkeit der Helligkeit in verschiedenen Teilen des Bandes und fügt helle und dunkle Flecken hinzu. Bei niedrigen Werten wirkt das Leuchten gleichmäßiger.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fleckengröße&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter ändert die Größe der hellen Bereiche im Leuchten.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verwischen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter zieht die Leuchtflecken waagerecht in die Länge und macht daraus ein gleichmäßig leuchtendes Band.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vertikales Verwischen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter zieht die Leuchtflecken senkrecht in die Länge.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Höhe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter legt die senkrechte Ausdehnung des Leuchtens fest (in % der Bildhöhe).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gleichmäßigkeit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter verändert die Gleichmäßigkeit der Struktur des Polarlichts. Bei niedrigen Werten ist die Oberfläche unruhig, bei hohen wirkt das Leuchten glatter.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Weicher Übergang&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter regelt die Breite der Übergangszone an den Rändern des Effektbereichs. Je niedriger der Wert, desto klarer sind die Ränder.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verformung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter fügt dem Polarlicht zufällige Verschiebungen und Verzerrungen hinzu. Höhere Werte können das Leuchten abschwächen oder über den Bildrand hinaus verschieben.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Vorhänge aus Polarlicht, die aus den gezeichneten Linien aufsteigen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Richtung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnen Sie mit dem Werkzeug eine oder mehrere Grundlinien, die den unteren Rand des Polarlichts bestimmen.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Radiergummi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie mit dem Werkzeug auf eine beliebige Stelle einer Linie, um sie zu entfernen.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Hauptblitz</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Verzweigungen</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Leuchten</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Stärke der Linien</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Krümmung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Krümmung der Zweige</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Liniensatz</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stärke der Linien&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dieser Parameter bestimmt die Stärke aller Linien, aus denen der Blitz besteht. Je höher der Wert, desto dicker und heller sind die Linien. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Krümmung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Blitz wird als Kurve gezeichnet. Dieser Parameter regelt, wie stark die Hauptlinie des Blitzes gekrümmt ist. Je höher der Wert, desto stärker ist der Blitz gekrümmt. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Um die Farbe des Blitzes zu ändern, klicken Sie auf das Farbfeld und wählen Sie im Dialog &lt;b&gt;Farbe wählen&lt;/b&gt; eine andere Farbe.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aufhellen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aus, zeichnet das Programm den Blitz nur in der gewählten Farbe. Ist die Option an, mischt sich der Blitz mit den Farben des Hintergrunds und wird heller, was eine eindrucksvoll leuchtende Wirkung ergibt. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verzweigung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dieser Parameter bestimmt die Verzweigung des Blitzes. Je höher der Wert, desto mehr Zweige gehen vom Hauptblitz aus. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Krümmung der Zweige&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dieser Parameter regelt, wie stark sich die Zweige des Blitzes biegen. Je höher der Wert, desto stärker gekrümmt sind die Knicke eines Zweigs. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verteilung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dieser Parameter steuert die Verteilung der Zweige des Blitzes. Je höher der Wert, desto weiter verteilen sich die Zweige und desto größer ist die Fläche, die sie einnehmen. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dieser Parameter steuert die Stärke des Leuchtens. Je höher der Wert, desto stärker leuchtet es. Bei 0 gibt es kein Leuchten. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Streuung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bei niedrigen Werten konzentriert sich das Leuchten entlang der Hauptlinie. Je höher der Wert, desto weiter breitet es sich aus. Bei hohen Werten ist das Leuchten kontrastärmer. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Leuchtfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld und wählen Sie im Dialog &lt;b&gt;Farbe wählen&lt;/b&gt; eine Farbe. &lt;br&gt; Standardmäßig ist keine Leuchtfarbe gewählt; dann entspricht sie der Farbe des Hauptblitzes. Zum Zurücksetzen klicken Sie mit der rechten Maustaste auf das Farbfeld.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aufhellen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ist das Kontrollkästchen aus, zeichnet das Programm das Leuchten nur in der gewählten Farbe. Ist die Option an, mischt sich das Leuchten mit den Farben des Hintergrunds und wird heller, was eine eindrucksvoll leuchtende Wirkung ergibt. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallswert&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Der Startwert des Zufallsgenerators, der die Form des Blitzes bestimmt.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Liniensatz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Liste bietet fertige Anordnungen von Blitzlinien. Wenn Sie die Linien eines Beispiels bearbeiten, heißt die Zeile &lt;b&gt;Eigene&lt;/b&gt;; &lt;b&gt;Alle löschen&lt;/b&gt; entfernt alle Linien aus dem Bild.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Richtung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnen Sie mit diesem Werkzeug Linien, entlang derer die Blitze entstehen. Klicken Sie dazu auf eine beliebige Stelle im Bild und ziehen Sie bei gedrückter Maustaste eine Linie in eine beliebige Richtung. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Radiergummi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug löschen Sie unerwünschte Teile der Blitze. Alle Linien, deren Anfangspunkte im Wirkbereich des Werkzeugs liegen, werden gelöscht. Dieser Bereich hängt von der Größe des Radiergummis ab; Sie ändern sie mit einem Rechtsklick auf das Bild im aufklappenden Fenster. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Zeichnet leuchtende Blitze entlang der gezeichneten oder aus den Beispielen gewählten Linien.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Formfüllung</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Konturfarbe</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>An Ebene ausrichten</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld, um im Dialog &lt;b&gt;Farbe wählen&lt;/b&gt; eine Farbe zu wählen.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Richtung des Verlaufs in Grad.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Bewölkung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Weichheit</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte machen die Elemente der Wolken größer.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bewölkung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte häufen mehr Wolken auf derselben Fläche.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte machen die Wolken dichter und heller.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte machen die Wolken blasser und lassen mehr vom Bild durchscheinen.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Weichheit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte verwischen die Ränder der Wolken bis hin zu Nebel.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Grenze&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wirkt nur am Rand der Maske: Beim niedrigsten Wert enden die Wolken genau am Rand; höhere Werte ziehen den Rand der Wolken nach innen.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld, um in einem Farbdialog die Farbe der Wolken zu wählen.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Wolken, Dunst oder Nebel in dem Bereich, den Sie malen.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Flammen</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Unschärfe</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Verzerrung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flammen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, aus wie vielen Grundbausteinen (Flammen) das Feuer besteht.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Breite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, wie weit sich das Feuer innerhalb und außerhalb des bemalten Bereichs ausbreitet und wie breit eine Flammenzunge ist.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Höhe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, wie hoch die Flammenzungen sind.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Unschärfe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, wie scharf die Umrisse der Zungen sind: höhere Werte machen die Ränder weicher und verstärken das Leuchten.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verzerrung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, wie gekrümmt und wechselhaft die Zungen sind.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Legt fest, wie viel vom Bild durch die Flamme scheint.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ändert die Farbe der Flamme über die Verlaufslinie oder einen eingegebenen Wert.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Flammen, die aus dem bemalten Bereich aufsteigen.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Ausdehnung</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllung</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Gefrieren</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Gleichmäßigkeit</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Muster&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Diese Parameter bestimmen, wie sich der Frost bildet.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ausdehnung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit der Effekt über die Auswahl hinausreicht.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Füllung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Dichte des Musters innerhalb der Auswahl: Höhere Werte ergeben dichtere Kristalle.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verzweigung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte ergeben mehr, längere und verwickeltere Zweige entlang der Auswahl.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eis&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Diese Parameter ändern nur das Aussehen des Eises, nicht die Form des Musters.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gefrieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Niedrige Werte ergeben dünne, weiche Kristallränder; der Höchstwert ergibt gleichmäßiges, dichtes, festes Eis.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Beim Minimum ist das Eis deckend, höhere Werte lassen den Hintergrund durchscheinen, 100 % ergibt eine durchsichtige Eisschicht.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Schatten&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ein Schatten an den Rändern des Musters für Tiefe und Klarheit: keiner bei 0, kräftigere Umrisse bei höheren Werten.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gleichmäßigkeit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte verwenden weniger Abstufungen der Eisfarbe.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld, um eine andere Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Frostkristalle, die über den gemalten Bereich und ein wenig darüber hinaus wachsen.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Farben umkehren</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Nebelbogen</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Rauschgröße</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Rauschstärke</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Färbung</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Breite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Der Parameter bestimmt die Größe des Bogens.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Bestimmt die Deckkraft des Regenbogens gegenüber dem Hintergrund. Je höher der Wert, desto blasser erscheint der Regenbogen.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farben umkehren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Ist das Kästchen aktiviert, wird die Reihenfolge der Regenbogenfarben umgekehrt.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebelbogen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Das Kästchen schaltet eine Gruppe von Parametern ein, mit denen ein weißer Regenbogen entsteht. Ein weißer Regenbogen erscheint, wenn Nebeltröpfchen, die kleiner als Regentropfen sind, Licht reflektieren.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rauschgröße&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Nebelstruktur entsteht durch Rauschen. Dieser Parameter bestimmt die Größe der Rauschflecken.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rauschstärke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Regelt Tiefe und Stärke des Rauschens. Beim Wert 0 wird kein Rauschen angewendet.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Färbung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Parameter gibt dem Nebelbogen eine leichte Färbung. Beim Wert 0 ist der Nebelbogen völlig farblos (ein weißer Regenbogen).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Ein Regenbogen oder ein zarter Nebelbogen entlang eines Bogens, den Sie mit drei Punkten setzen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Transformieren</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug ändern Sie Form, Größe und Lage des Regenbogens.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Ausschlusswerkzeug</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ausschlusswerkzeug&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Mit dem Werkzeug markieren Sie Bereiche, die vom Effekt ausgenommen werden. Sie behalten ihren ursprünglichen Zustand. So verdecken Sie Teile des Regenbogens, etwa damit ein Objekt "vor" dem Regenbogen erscheint.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Radiergummi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug bearbeiten Sie den ausgeschlossenen Bereich.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Randglättung</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Sonnenfarbe</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Glühfarbe</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Zusätzliche Glühfarbe</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Strahlen zeigen</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Zufällige Richtung</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Max. Länge</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit das Glühen um die Sonne reicht.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Randglättung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Macht den Rand der Sonnenscheibe weicher.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sonnenfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld, um die Farbe der Sonnenscheibe zu wählen.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glühfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf das Farbfeld, um die Farbe des Glühens um die Sonne zu wählen.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zusätzliche Glühfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mischt eine zweite Farbe in das äußere Glühen; klicken Sie auf das Farbfeld, um sie zu wählen.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strahlen zeigen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnet Strahlen um die Sonne.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufällige Richtung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dreht jeden Strahl etwas aus dem gleichmäßigen Abstand (ab drei Strahlen).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anzahl&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie viele Strahlen die Sonne hat.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Max. Länge&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie lang die Strahlen sind, gemessen vom Rand der Sonne.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensität&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Form der Strahlen: höhere Werte geben Strahlen mit schärferen Kanten.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Breite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie breit die Strahlen sind, verglichen mit dem Radius der Sonne.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte machen die Strahlen blasser.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Eine Sonne mit Glühen, Halo und Strahlen, wo Sie sie platzieren.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verschieben&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie in der Sonne, um sie zu verschieben, an ihrem Rand, um die Größe zu ändern, außerhalb, um die Strahlen zu drehen; Doppelklick setzt die Sonne an eine andere Stelle.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Max. Länge</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Verzweigung</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Dicke</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Krümmung</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Nadeln</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Federn</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relief&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte machen die Eisfläche unebener, mit schärferem und tieferem Muster.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Beleuchtung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Helligkeit des vom Eis zurückgeworfenen Lichts: höhere Werte machen Muster und Glanz heller.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glanz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte geben helleren Glanz auf der unebenen Fläche; Zahl und Größe der Glanzpunkte hängen von der Beleuchtung ab.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte zeigen mehr vom Hintergrund; niedrigere machen das Eis deckend und seine Farbe deutlich.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Klicken Sie auf die Farbfläche, um die Farbe des Eises im Dialog „Farbe wählen“ festzulegen.</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte geben mehr Nadeln im gewählten Bereich.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Max. Länge&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Nadeln sind verschieden lang, aber nie länger als dieser Wert.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verzweigung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bei höheren Werten verzweigen sich die Nadeln in mehr kristalline Äste.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Niedrige Werte geben deckende Nadeln, höhere zeigen mehr vom Hintergrund; bei 100 % sind die Nadeln unsichtbar.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Nadeln, gewählt auf der Farbfläche.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mehr Federn bei höheren Werten, keine bei 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Größere Federn bei höheren Werten, keine bei 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dicke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mehr Äste an den Federn bei höheren Werten, dünne Stäbe bei 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Krümmung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stärkere Krümmung bei höheren Werten, gerade Federn bei 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bei höheren Werten scheint mehr Hintergrund durch die Federn; beim Höchstwert sind sie unsichtbar.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Federn, gewählt auf der Farbfläche.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Sternspuren</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteore</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Grundfarbe</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Zufallsfarbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Strahlen</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Min. Sterngröße</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Verlängerung</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Verformung</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Grundfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Standardfarbe aller Objekte. Klicken Sie auf das Farbfeld, um im Farbdialog eine andere Farbe zu wählen.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ausblenden&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte verringern die Helligkeit von Sternen, Meteoren, Spuren und Nebeln zum unteren Rand der Auswahl hin.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Sterne. Ohne gewählte Farbe gilt die Grundfarbe; ein Rechtsklick leert das Feld.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallsfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bei 0 haben alle Sterne die eingestellte Farbe; höhere Werte geben zufälligen Sternen vielfältigere, sattere Farben.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Größere Sterne; die Größen schwanken, bleiben aber unter dem Wert.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mehr Sterne im ausgewählten Bereich.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strahlen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sterne über der Min. Sterngröße erhalten Strahlen, die übrigen bleiben helle Punkte.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallswert&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Startzahl des Zufallsgenerators, der Sterne, Nebel, Spuren und Meteore verteilt.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Meteore (Sternschnuppen), wie bei den Sternen.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallsfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie bei Sternen: höhere Werte geben zufälligen Meteoren vielfältigere Farben.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Länge und Dicke der Meteore, schwankend, aber nicht über dem Wert.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verlängerung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Längere Meteorschweife.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mehr Meteore im ausgewählten Bereich.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Einfallswinkel der Meteore.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Sternspuren, wie bei den Sternen.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallsfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie bei Sternen: höhere Werte geben zufälligen Spuren vielfältigere Farben.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Länge und Dicke der Spuren, schwankend, aber nicht über dem Wert.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verlängerung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Längere Sternspuren.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mehr Spuren im ausgewählten Bereich.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Winkel der Spuren.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe der Nebel, wie bei den Sternen.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallsfarbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bei 0 haben die Nebel die eingestellte Farbe; höhere Werte variieren die Farben einiger Nebelbereiche.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Anzahl der Bereiche, die den Nebel bilden.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Helligkeit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Niedrige Werte machen den Nebel durchsichtiger, höhere heller.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ein größerer und weicherer Nebel.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Verformung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark die Bereiche im Nebel verzerrt werden.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Sterne, Nebel, Spuren und Meteore in den gemalten Zonen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Sternzone</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Nebelzone</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sternzone&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Markiert die Bereiche, in denen Sterne, Meteore oder Spuren erscheinen. Die Größe ändern Sie im Fenster, das ein Rechtsklick ins Bild öffnet.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebelzone&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wählt die Bereiche, in denen der Nebel zu den übrigen Objekten kommt. Die Größe ändern Sie im Fenster, das ein Rechtsklick ins Bild öffnet.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Niedrige Werte ergeben feinen Niesel mit weit verstreuten Tropfen, hohe Werte eine Regenwand.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Länge&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit die Tropfen in die Länge gezogen werden. Die Tropfen sind verschieden lang, aber nie länger als dieser Wert.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Maßstab&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Größe der Tropfen in jeder Richtung; Länge ändert dagegen nur ihre Länge.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Richtung der fallenden Tropfen, die Wind andeutet: bei 90 fallen sie senkrecht, unter 90 schräg mit Wind von rechts, über 90 mit Wind von links.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Streuung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit einzelne Tropfen von der mit Winkel gesetzten Richtung abweichen. Bei 0 fallen alle im selben Winkel.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparenz&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Höhere Werte lassen die Tropfen verblassen und mehr vom Bild durchscheinen.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Regen, Schnee oder Graupel in dem Bereich, den Sie malen.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Effekt anwenden</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Schneepinsel</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Kleine Flocken</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Mittlere Flocken</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Große Flocken</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufallswert</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Einfärben</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Entsättigung</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Originalfarben zeigen</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Effekt anwenden&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Schaltet den Schnee ein oder aus, um das Ergebnis mit dem Originalbild zu vergleichen.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Größe der fallenden Schneeflocken.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie viele Flocken fallen. Je höher der Wert, desto dichter der Schneefall.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Kleine Flocken&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sichtbarkeit der kleinen, fernen Flocken. Bei 0 werden sie nicht gezeichnet.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mittlere Flocken&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sichtbarkeit der mittleren Flocken. Bei 0 werden sie nicht gezeichnet.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Große Flocken&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sichtbarkeit der großen, nahen Flocken. Bei 0 werden sie nicht gezeichnet.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Winkel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Richtung, in die der Schnee fällt.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufallswert&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ein anderer Startwert ergibt bei gleichen Einstellungen ein anderes Flockenmuster.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fügt oben im Bild einen Dunst und im Vordergrund Nebel hinzu.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aufhellen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark der Dunst den oberen Bildteil aufhellt.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deckkraft&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Deckkraft des Nebels im Vordergrund.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie dicht der Nebel im Vordergrund ist.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Entsättigung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Nimmt dem Bild die Farben wie an einem grauen Wintertag.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stärke&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stärke des kalten blauen Farbtons.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Originalfarben zeigen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bringt die eigenen Farben des Bildes am unteren Rand zurück.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Schneefall, Dunst und Nebel über dem ganzen Bild, mit einem Pinsel, der Schneeflocken verstreut.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Schneeflocken</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variationen</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Werkzeugoptionen zurücksetzen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Vereisung</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensität</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Zufällige Form</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Versatz von der Mitte</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Seitenzweige</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Anzahl der Ebenen</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Farbvariationen</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Größenvariationen</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Drehvariationen</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Neigungsvariationen</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Unschärfevariationen</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Deckkraftvariationen</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe, in der der Pinsel seine Schneeflocken malt.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Größe der Schneeflocken, die der Pinsel malt.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Drehung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Winkel, um den jede Schneeflocke gedreht wird.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vereisung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnet die Schneeflocken als Eiskristalle statt als weiche Flocken.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensität&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark das Eis das Gerüst der Schneeflocke bedeckt.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glättung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Macht die Ränder der Eiskristalle weicher.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zufällige Form&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Gibt jeder Schneeflocke eine eigene zufällige Form statt der unten eingestellten Struktur.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Versatz von der Mitte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit von der Mitte die Seitenzweige beginnen.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Kanten&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnet auf dieser Ebene die Kante der Schneeflocke.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Seitenzweige&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeichnet auf dieser Ebene Seitenzweige.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Länge&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Länge der Seitenzweige auf jeder Ebene.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anzahl der Ebenen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie viele Ebenen von Zweigen die Schneeflocke hat.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Werkzeugoptionen zurücksetzen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Setzt alle Optionen des Schneepinsels auf ihre Standardwerte zurück.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbvariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark die Farbe jeder Schneeflocke schwankt.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Größenvariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark die Größe jeder Schneeflocke schwankt.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Drehvariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark die Drehung jeder Schneeflocke schwankt.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Neigungsvariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark jede Schneeflocke vom Betrachter weg geneigt wird.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Unschärfevariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark jede Schneeflocke zufällig weichgezeichnet wird.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deckkraftvariationen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie stark die Deckkraft jeder Schneeflocke schwankt.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Ausschlusswerkzeug</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ausschlusswerkzeug&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Malen Sie über die Bereiche, die frei von Schnee bleiben sollen.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Radiergummi</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Radiergummi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mit diesem Werkzeug bearbeiten Sie den ausgeschlossenen Bereich.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Schneepinsel</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Schneepinsel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Malt Schneeflocken entlang Ihres Strichs auf das Ergebnis.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Kräuselung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Vertikale Verschiebung</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Horizontale Verschiebung</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Wellen</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dichte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Anzahl der Wellen, aus denen die Oberfläche besteht. Mehr Wellen ergeben ein unruhigeres Meer.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Höhe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Höhe der Wellen: höhere Wellen zerteilen die Spiegelung stärker.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Länge&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Der Abstand von einem Wellenkamm zum nächsten.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Richtung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Hauptrichtung der Wellen in Grad.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Streuung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wie weit die Richtungen einzelner Wellen von der Hauptrichtung abweichen dürfen.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tiefe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Tiefe des Wassers: tieferes Wasser zeigt mehr Eigenfarbe und weniger Grund.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Kräuselung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Stärke der feinen Kräuselung auf den Wellen.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Helligkeit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Helligkeit des Lichtglanzes auf dem Wasser.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vertikale Verschiebung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Verschiebt den Glanz zum Horizont oder zum Betrachter.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Horizontale Verschiebung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Verschiebt den Glanz nach links oder rechts.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe des Wassers. Klicken Sie auf das Farbfeld, um eine andere Farbe zu wählen.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Farbe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Die Farbe des Glanzes. Klicken Sie auf das Farbfeld, um eine andere Farbe zu wählen.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Wasser mit Wellen und Spiegelungen unterhalb eines Horizonts, den Sie setzen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Horizont-Werkzeug</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Horizont-Werkzeug&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ziehen Sie im Bild, um den Horizont zu setzen: unterhalb der Linie entsteht das Wasser.</translation>
    </message>
</context>
</TS>
