<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>Nessuna anteprima per questa modalità immagine</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrompere l'elaborazione dell'immagine?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Errore durante il caricamento dei dati dell'immagine dall'applicazione host</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Errore durante il salvataggio dei dati dell'immagine nell'applicazione host</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
L'immagine è troppo grande. Usa un'immagine più piccola
o riduci il valore di «Stati cronologia».</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Benvenuto&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Passa il mouse su un pulsante, uno strumento o un parametro per leggere qui a cosa serve. Se l'effetto lo richiede, indica sull'immagine con i suoi strumenti dove deve agire, scegli le impostazioni a destra e premi &lt;b&gt;Esegui&lt;/b&gt; per vedere il risultato. Premi &lt;b&gt;Applica&lt;/b&gt; per trasferire il risultato all'immagine.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nuova immagine</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importa preset</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Esporta preset</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Carica selezione</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Mostra tratti</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Esecuzione automatica</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Effetto:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Carica selezione</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Salva selezione</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Selezione</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Preset di Verdaline</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Acqua</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Fulmine</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Nuvole</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Brina</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuoco</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ghiaccio</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arcobaleno</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreale</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Cielo notturno</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nuova immagine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Crea una nuova immagine su cui provare l'effetto.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Importa preset&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carica i preset da un file salvato in precedenza e li aggiunge all'elenco dell'effetto corrente.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Esporta preset&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva i tuoi preset dell'effetto corrente in un file, per conservarli o usarli su un altro computer.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Carica selezione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carica da un file linee o una selezione salvate in precedenza e le pone sull'immagine.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salva selezione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva in un file le linee o la selezione disegnate sull'immagine, per riutilizzarle in seguito.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mostra tratti&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra o nasconde le linee e la selezione disegnate sull'immagine. Restano comunque al loro posto.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Immagine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lavora sull'immagine con lo strumento scelto a sinistra. La scheda &lt;b&gt;Prima&lt;/b&gt; mostra l'immagine originale, la scheda &lt;b&gt;Dopo&lt;/b&gt; il risultato; senza strumento scelto, tieni premuto il pulsante del mouse sull'immagine per confrontarle.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Effetto&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scegli l'effetto da applicare all'immagine. Ogni effetto conserva le proprie impostazioni e i propri preset.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preset&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scegli un preset pronto o uno dei tuoi. Per salvare le impostazioni correnti come nuovo preset, digita un nome nel campo e premi &lt;b&gt;Salva&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salva&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva le impostazioni correnti come preset con il nome indicato nel campo dei preset.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Elimina&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elimina il preset personale scelto. I preset forniti con il programma non possono essere eliminati.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ripristina&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Riporta i parametri ai valori del preset scelto.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Carica immagine da file</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Salva l'immagine risultante in un file</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Stampa l'immagine risultante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Informazioni sul programma</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Applica il risultato all'immagine</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Annulla il risultato</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Elaborazione in batch</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Carica immagine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Apre un file immagine su cui lavorare.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salva immagine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva il risultato in un file immagine.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Stampa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stampa il risultato.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Guida&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Apre la guida dell'utente del programma nel browser.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Informazioni sul programma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra la versione del programma e le relative informazioni.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Applica&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Applica il risultato all'immagine e chiude la finestra.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preferenze&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Apre le preferenze: lingua, scala e tema dell'interfaccia, zoom iniziale, numero di stati della cronologia, visualizzazione della selezione e posizione dei suggerimenti.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Esegui&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elabora l'immagine con le impostazioni correnti e mostra il risultato nella scheda &lt;b&gt;Dopo&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Chiude la finestra senza modificare l'immagine.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Annulla&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Annulla l'ultimo passaggio.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ripeti&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ripete il passaggio annullato.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Elaborazione in batch&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elabora più file con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Condividi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Condivide il risultato.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>Nessuna notizia da mostrare.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifiche</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Notifiche&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra le ultime notizie sul programma: nuove versioni, consigli e offerte.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Scala dell'interfaccia</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema dell'interfaccia</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Zoom iniziale:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Modalità selezione</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>«Formiche in marcia»</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Riempita di colore</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Pannello suggerimenti</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Sotto il pannello delle impostazioni</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Sotto la finestra dell'immagine</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>Stati cronologia</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Blocca il pannello di controllo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Preset utente</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Elimina tutto prima dell'importazione</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Se il nome del preset è già usato:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Rinomina e aggiungi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
</TS>
