<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>Keine Vorschau für diesen Bildmodus</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Bildbearbeitung abbrechen?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Fehler beim Laden der Bilddaten aus der Host-Anwendung</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Fehler beim Zurückschreiben der Bilddaten in die Host-Anwendung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
Das Bild ist zu groß. Verwenden Sie ein kleineres Bild
oder verringern Sie den Wert 'Protokollschritte'.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Willkommen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bewegen Sie die Maus über eine Schaltfläche, ein Werkzeug oder einen Parameter, um hier zu lesen, was es bewirkt. Wo ein Effekt danach fragt, zeigen Sie ihm mit seinen Werkzeugen auf dem Bild, wo er wirken soll, wählen Sie rechts die Einstellungen und klicken Sie auf &lt;b&gt;Ausführen&lt;/b&gt;, um das Ergebnis zu sehen. Mit &lt;b&gt;Anwenden&lt;/b&gt; wird das Ergebnis auf das Bild übertragen.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Neues Bild</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Vorgaben exportieren</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Vorgaben importieren</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Vorgaben exportieren</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Auswahl laden</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Striche anzeigen</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Automatisch ausführen</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Effekt:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Auswahl laden</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Auswahl speichern</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Verdaline-Vorgabe</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Regenbogen</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Polarlicht</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Nachthimmel</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Neues Bild&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Erstellt ein neues Bild, um den Effekt auszuprobieren.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vorgaben importieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lädt Vorgaben aus einer früher gespeicherten Datei und fügt sie der Vorgabenliste des aktuellen Effekts hinzu.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vorgaben exportieren&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Speichert Ihre Vorgaben des aktuellen Effekts in einer Datei, um sie aufzubewahren oder auf einem anderen Computer zu verwenden.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Auswahl laden&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lädt früher gespeicherte Linien oder eine Auswahl aus einer Datei und legt sie auf das Bild.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Auswahl speichern&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Speichert die auf das Bild gezeichneten Linien oder die Auswahl in einer Datei, um sie später wiederzuverwenden.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Striche anzeigen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Blendet die auf das Bild gezeichneten Linien und die Auswahl ein oder aus. Sie bleiben in jedem Fall erhalten.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bild&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bearbeiten Sie das Bild mit dem links gewählten Werkzeug. Der Reiter &lt;b&gt;Vorher&lt;/b&gt; zeigt das Originalbild, der Reiter &lt;b&gt;Nachher&lt;/b&gt; das Ergebnis; ist kein Werkzeug gewählt, halten Sie die Maustaste auf dem Bild gedrückt, um beide zu vergleichen.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Effekt&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wählen Sie den Effekt, der auf das Bild angewendet wird. Jeder Effekt behält seine eigenen Einstellungen und Vorgaben.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Vorgaben&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wählen Sie eine fertige oder eine eigene Vorgabe. Um die aktuellen Einstellungen als neue Vorgabe zu sichern, geben Sie einen Namen in das Feld ein und klicken Sie auf &lt;b&gt;Speichern&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Speichern&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Speichert die aktuellen Einstellungen als Vorgabe unter dem Namen im Vorgabenfeld.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Löschen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Löscht die gewählte eigene Vorgabe. Die mitgelieferten Vorgaben können nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zurücksetzen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Setzt die Parameter auf die Werte der gewählten Vorgabe zurück.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Bild aus Datei laden</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Ergebnisbild in Datei speichern</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Ergebnisbild drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Ergebnis auf das Bild anwenden</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Ergebnis verwerfen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Stapelverarbeitung</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bild laden&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Öffnet eine Bilddatei zur Bearbeitung.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bild speichern&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Speichert das Ergebnis in einer Bilddatei.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Drucken&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Druckt das Ergebnis.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hilfe&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Öffnet die Anleitung des Programms im Webbrowser.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Über das Programm&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeigt die Version des Programms und Informationen dazu.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anwenden&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Wendet das Ergebnis auf das Bild an und schließt das Fenster.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Einstellungen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Öffnet die Einstellungen: Sprache, Größe und Design der Oberfläche, Anfangszoom, Anzahl der Protokollschritte, Darstellung der Auswahl und Ort der Hinweise.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ausführen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bearbeitet das Bild mit den aktuellen Einstellungen und zeigt das Ergebnis im Reiter &lt;b&gt;Nachher&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Abbrechen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Schließt das Fenster, ohne das Bild zu ändern.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rückgängig&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Macht den letzten Schritt rückgängig.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Wiederholen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stellt den rückgängig gemachten Schritt wieder her.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stapelverarbeitung&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Bearbeitet mehrere Dateien mit denselben Einstellungen.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Teilen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Teilt das Ergebnis.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>Es gibt keine Neuigkeiten.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Benachrichtigungen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Zeigt die neuesten Nachrichten zum Programm: neue Versionen, Tipps und Angebote.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Größe der Oberfläche</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Design der Oberfläche</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Anfangszoom:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Auswahldarstellung</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>„Laufende Ameisen“</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Mit Farbe gefüllt</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Hinweisfeld</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Unter den Einstellungen</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Unter dem Bildfenster</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>Protokollschritte</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bedienfeld fixieren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Eigene Vorgaben</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Vor dem Import alle löschen</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Wenn ein Vorgabenname schon vergeben ist:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Umbenennen und hinzufügen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
</TS>
