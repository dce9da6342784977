<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passante</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolvi</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Scurisci</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Moltiplica</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Brucia colore</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Brucia lineare</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Colore più scuro</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Schiarisci</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scolora</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Colore scherma</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Scherma lineare</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Colore più chiaro</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sovrapponi</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luce soffusa</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luce intensa</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luce lineare</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luce vivida</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luce puntiforme</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Miscela solida</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenza</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Esclusione</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Sottrai</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividi</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Passante&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Solo per i gruppi di livelli: i livelli del gruppo si fondono tra loro e con i livelli sottostanti come se non fossero raggruppati.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normale&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Nessuna interazione: i livelli si fondono solo tramite l'opacità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dissolvi&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Agisce sotto il 100 % di opacità: riducendola si nascondono pixel casuali del livello superiore e si vede quello inferiore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Scurisci&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Viene mostrato il più scuro dei due livelli; il bianco del livello superiore non ha effetto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Moltiplica&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scurisce: il bianco diventa trasparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Brucia colore&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Scurisce il livello inferiore aumentando il contrasto; il bianco non ha effetto. Più forte di Moltiplica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Brucia lineare&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Come Brucia colore, ma più morbido.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Colore più scuro&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel dei due livelli e mostra il più scuro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Schiarisci&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Viene mostrato il più chiaro dei due livelli; il nero del livello superiore non ha effetto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Scolora&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Schiarisce: il nero diventa trasparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Colore scherma&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Schiarisce il livello inferiore riducendo il contrasto; il nero non ha effetto. Più forte di Scolora.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Scherma lineare&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Come Colore scherma, ma più debole.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Colore più chiaro&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Confronta i pixel dei due livelli e mostra il più chiaro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sovrapponi&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Moltiplica o Scolora, a seconda della luminosità.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luce soffusa&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Schiarisce dove il livello superiore è più chiaro del grigio 50 % e scurisce dove è più scuro; il grigio 50 % non ha effetto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luce intensa&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lo stesso con Moltiplica e Scolora e più contrasto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luce lineare&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta o riduce la luminosità a seconda che il pixel superiore sia più chiaro o più scuro del grigio 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luce vivida&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta o riduce il contrasto a seconda che il pixel superiore sia più chiaro o più scuro del grigio 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luce puntiforme&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sostituisce i pixel inferiori più scuri o più chiari a seconda che il pixel superiore sia più chiaro o più scuro del grigio 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Miscela solida&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ogni canale la cui somma è 255 o più diventa 255, gli altri 0: l'immagine viene ridotta a otto colori.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Differenza&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mostra la differenza tonale: il bianco inverte, il nero non cambia nulla.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Esclusione&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Come Differenza, con meno contrasto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sottrai&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sottrae i valori; i risultati negativi diventano neri.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dividi&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Divide il livello inferiore per quello superiore; un'immagine divisa per sé stessa diventa bianca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Tonalità&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantiene luminosità e saturazione del livello inferiore e prende la tonalità di quello superiore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Saturazione&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantiene luminosità e tonalità del livello inferiore e prende la saturazione di quello superiore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Colore&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantiene la luminosità del livello inferiore e prende tonalità e saturazione di quello superiore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminosità&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantiene tonalità e saturazione del livello inferiore e prende la luminosità di quello superiore.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Somma</translation>
    </message>
</context>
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
    <message>
        <source>%1 home page...</source>
        <translation>Home page di %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuovo...</translation>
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
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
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
        <translation>px</translation>
    </message>
    <message>
        <source>in</source>
        <comment>Short</comment>
        <translation>in</translation>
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
        <translation>Installazione</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>Trascinare questo file nella cartella Plugins di Photoshop o di Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Non applicare</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Applica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Vuoi applicare le modifiche?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Vuoi applicare le modifiche a %1?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Domanda, avviso o messaggio</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigatore</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Adatta immagine</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navigatore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra l'intera immagine; il riquadro indica la parte visibile nella finestra. Trascina il riquadro per spostarti nell'immagine e cambia la scala con il cursore, i pulsanti o il campo dello zoom.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Pennello storia</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Strumento Mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Strumento Zoom</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Carica selezione</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Carica tratti</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pennello storia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dipingi con questo strumento sull'immagine per riportare l'immagine originale dove l'effetto non è desiderato. Fai clic destro sull'immagine per cambiare dimensione e durezza del pennello.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento Mano&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Trascina l'immagine con questo strumento per spostarla nella finestra quando non vi entra per intero. Tieni premuta la barra spaziatrice per usarlo mentre è scelto un altro strumento.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento Zoom&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fai clic sull'immagine per ingrandirla; tieni premuto &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Opzione&lt;/b&gt; su Mac) e fai clic per ridurla.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Durezza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Densità di dispersione</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Opacità di dispersione</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il diametro del pennello in pixel.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Durezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La nitidezza del bordo del pennello. A valori bassi il bordo è morbido, a 100 è netto.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto agisce un tratto del pennello. A 100 il pennello agisce completamente.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità di dispersione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto fittamente il pennello sparge le sue macchie.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacità di dispersione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'opacità delle macchie sparse.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>Il nome del preset non può contenere barre ('/' e '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Sovrascrivere questo preset?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Eliminare questo preset?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Non c'è ancora un risultato. Premi prima Esegui.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Non c'è ancora un risultato. Premi prima Esegui.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasforma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con questo strumento puoi cambiare dimensione e posizione della selezione. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Pennello selezione</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Secchiello selezione</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Matita blu</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pennello selezione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo strumento serve a evidenziare le aree a cui verrà applicato l'effetto. A seconda di come la selezione viene mostrata nelle Preferenze, lo strumento disegna una linea rossa dal bordo netto o racchiude l'area selezionata in una linea tratteggiata «in movimento».</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usa questo strumento per cancellare aree della selezione.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Secchiello selezione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lo strumento riempie un'area contornata con il &lt;b&gt;Pennello selezione&lt;/b&gt; (utile per selezionare aree grandi). Se l'area non è stata contornata, viene selezionata l'intera immagine. In «modalità gomma» il secchiello cancella tutte le selezioni dell'immagine: fai clic con il tasto sinistro tenendo premuto Ctrl su Windows, Cmd su Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasforma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con questo strumento puoi cambiare dimensione e posizione della selezione. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Matita blu&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Segna con una linea blu il secondo tipo di aree che l'effetto tratta diversamente.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Nessuna immagine aperta.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>L'immagine è in fase di modifica; riprova tra un momento.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>L'effetto viene applicato solo in un'area selezionata! Segna le aree dell'effetto con gli strumenti di selezione.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Disegna delle linee con lo strumento Direzione.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Errore durante il salvataggio dei dati in %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Errore durante il caricamento da %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>Non puoi usare «%1» per questo effetto.  
Scegli l'effetto %2 per caricare questo file. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>Il file %1 è troppo grande per essere una selezione.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>La selezione in %1 misura %2 x %3 pixel, troppo grande per questa immagine.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Nessun livello selezionato</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Più di un livello selezionato</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>Il livello non è accessibile</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>Il livello non è un livello di pixel</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>Il livello è bloccato</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>I pixel del livello sono bloccati</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Non applicabile ai canali correnti</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Non applicabile alla maschera</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Tende di luce polare che si alzano dalle linee disegnate.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Disegna fulmini luminosi lungo le linee disegnate o scelte tra gli esempi.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Copre l'area dipinta con uno strato di ghiaccio illuminato, attraversato da cristalli ad ago e a piuma.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>Nessun tratto di esclusione da salvare</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cursori colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sposta i cursori o digita i valori per impostare il colore componente per componente.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Interrompi</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Livello %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>Non è stato trovato alcun acceleratore grafico 3D.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Impossibile inizializzare l'acceleratore grafico:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>La scheda video &lt;%1&gt; non supporta le funzioni richieste:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Invia il file di registro «ZELTO.log» al nostro servizio di assistenza.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canali</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Fondi se</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inverti colori</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Miscelazione colori</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Macchie luminose</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dimensione macchie</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Sfocatura verticale</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Uniformità</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Transizione morbida</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Metodo di fusione</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colori&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scegli i colori dell'aurora. Il bordo sinistro determina i colori della parte bassa del bagliore, quello destro i colori della parte alta.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverti colori&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La casella inverte l'ordine dei colori.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Metodo di fusione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scegli come fondere l'immagine con l'effetto.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Miscelazione colori&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro regola quanto si mescolano i colori. A valori bassi i colori sono nettamente separati. Aumentalo per ammorbidire il passaggio e mescolare i colori.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro definisce la quantità di toni chiari.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro regola la trasparenza dell'aurora e la visibilità dello sfondo. A 100 il bagliore è opaco; a valori più bassi diventa più leggero e debole.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Macchie luminose&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro regola l'irregolarità della luminosità nelle varie parti della fascia e aggiunge macchie chiare e scure. A valori bassi il bagliore appare più uniforme.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione macchie&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia la dimensione delle aree chiare del bagliore.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sfocatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro allunga orizzontalmente le macchie luminose formando una fascia luminosa uniforme.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sfocatura verticale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro allunga verticalmente le macchie luminose.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro imposta l'altezza del bagliore (in % dell'altezza dell'immagine).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro cambia l'uniformità della struttura dell'aurora. A valori bassi la superficie è irregolare; a valori alti il bagliore appare più liscio.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transizione morbida&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro regola la larghezza della zona di transizione ai bordi dell'effetto. Più basso è il valore, più netti sono i bordi.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro aggiunge all'aurora spostamenti e distorsioni casuali. Aumentarlo può attenuare il bagliore o spostarlo oltre i bordi dell'immagine.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Tende di luce polare che si alzano dalle linee disegnate.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direzione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Disegna con lo strumento una o più linee di base che stabiliscono il bordo inferiore dell'aurora.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fai clic con lo strumento su un punto qualsiasi di una linea per eliminarla.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Fulmine principale</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Ramificazioni</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Bagliore</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Brillantezza</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificazione</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Curvatura dei rami</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribuzione</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Set di linee</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spessore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo parametro regola lo spessore di tutte le linee che formano il fulmine. Più alto è il valore, più le linee sono spesse e luminose. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il fulmine viene disegnato come una curva. Questo parametro regola la curvatura della linea principale del fulmine. Più alto è il valore, più il fulmine è curvo. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Per cambiare il colore del fulmine, fai clic sul riquadro del colore e scegli un altro colore nella finestra &lt;b&gt;Seleziona colore&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brillantezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Se la casella è disattivata, il fulmine viene disegnato solo con il colore scelto. Se è attivata, il fulmine si fonde con i colori dello sfondo e diventa più chiaro, con un effetto molto luminoso. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo parametro determina la ramificazione del fulmine. Più alto è il valore, più rami partono dal fulmine principale. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura dei rami&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo parametro regola quanto si piegano i rami del fulmine. Più alto è il valore, più sono curve le pieghe che formano un ramo. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distribuzione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo parametro regola la distribuzione dei rami del fulmine. Più alto è il valore, più lontano si distribuiscono i rami e più ampia è l'area che occupano. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questo parametro regola l'intensità del bagliore. Più alto è il valore, più forte è il bagliore. A 0 il bagliore è assente. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A valori bassi il bagliore si concentra lungo la linea principale. Più alto è il valore, più si allarga. A valori alti il bagliore ha meno contrasto. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore del bagliore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fai clic sul riquadro del colore e scegli un colore nella finestra &lt;b&gt;Seleziona colore&lt;/b&gt;. &lt;br&gt; Per impostazione predefinita il colore del bagliore non è scelto ed è uguale a quello del fulmine principale. Per ripristinarlo, fai clic destro sul riquadro.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brillantezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Se la casella è disattivata, il bagliore viene disegnato solo con il colore scelto. Se è attivata, il bagliore si fonde con i colori dello sfondo e diventa più chiaro, con un effetto molto luminoso. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Seme casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; È il numero iniziale del generatore casuale che definisce la forma del fulmine.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Set di linee&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'elenco offre disposizioni pronte di linee di fulmini. Modificando le linee di un esempio la riga diventa &lt;b&gt;Personalizzato&lt;/b&gt;; &lt;b&gt;Cancella tutto&lt;/b&gt; rimuove tutte le linee dall'immagine.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direzione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usa questo strumento per disegnare le linee lungo cui verranno disegnati i fulmini. Fai clic in un punto qualsiasi dell'immagine e, tenendo premuto il pulsante, traccia una linea in qualsiasi direzione. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usa questo strumento per eliminare le parti indesiderate dei fulmini. Vengono cancellate tutte le linee il cui punto iniziale si trova nella zona dello strumento. Questa zona dipende dalla dimensione della gomma, che puoi cambiare facendo clic destro sull'immagine e regolandola nella finestra che si apre. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Disegna fulmini luminosi lungo le linee disegnate o scelte tra gli esempi.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Riempimento forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Colore del tratto</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Allinea al livello</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Smussa</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fai clic sul riquadro per scegliere un colore nella finestra &lt;b&gt;Seleziona colore&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direzione della sfumatura in gradi.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Nuvolosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Morbidezza</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Confine</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti ingrandiscono gli elementi delle nuvole.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nuvolosità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti ammassano più nuvole nella stessa area.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti rendono le nuvole più dense e luminose.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti rendono le nuvole più pallide e lasciano trasparire di più l'immagine.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Morbidezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti sfumano i bordi delle nuvole, fino alla nebbia.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Confine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Agisce solo sul bordo della maschera: al valore minimo le nuvole finiscono esattamente sul bordo; valori più alti spostano il bordo delle nuvole verso l'interno.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fai clic sul riquadro per scegliere il colore delle nuvole in una finestra di selezione del colore.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Nuvole, foschia o nebbia all'interno dell'area che dipingi.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Fiamme</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsione</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fiamme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta quanti componenti di base (fiamme) formano il fuoco.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Larghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta quanto il fuoco si estende dentro e oltre l'area dipinta e quanto è larga una lingua di fuoco.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta l'altezza delle lingue di fuoco.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sfocatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta la nitidezza dei contorni delle lingue: valori più alti ammorbidiscono i bordi e rafforzano il bagliore.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distorsione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta quanto le lingue sono curve e mutevoli.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imposta quanta parte dell'immagine traspare attraverso la fiamma.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cambia il colore della fiamma tramite la linea del gradiente o un valore digitato.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Fiamme che si alzano dall'area che dipingi.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espansione</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificazione</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Ghiaccio</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelamento</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformità</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Motivo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questi parametri decidono come si forma la brina.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Espansione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto l'effetto si estende oltre la selezione.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Riempimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La densità del motivo all'interno della selezione: valori più alti danno cristalli più fitti.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti danno rami più numerosi, più lunghi e più complessi lungo la selezione.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ghiaccio&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Questi parametri cambiano solo l'aspetto del ghiaccio, non la forma del motivo.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Congelamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori bassi danno bordi dei cristalli sottili e morbidi; il massimo dà un ghiaccio omogeneo, denso e solido.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il minimo rende il ghiaccio opaco, valori più alti lasciano trasparire lo sfondo, il 100% dà uno strato di ghiaccio trasparente.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ombra&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Un'ombra lungo i bordi del motivo per profondità e nitidezza: nessuna a 0, contorni più marcati a valori più alti.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti usano meno sfumature del colore del ghiaccio.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fare clic sulla piastra del colore per scegliere un altro colore.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Cristalli di brina che crescono sull'area dipinta e un po' oltre.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Inverti colori</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Arco di nebbia</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Dimensione del rumore</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Intensità del rumore</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Colorazione</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Larghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Il parametro influisce sulla dimensione dell'arco.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Influisce sull'opacità dell'arcobaleno rispetto allo sfondo. Più alto è il valore, più pallido appare l'arcobaleno.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverti colori&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con la casella attivata, l'ordine dei colori dell'arcobaleno è invertito.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Arco di nebbia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La casella attiva un gruppo di parametri per creare un arcobaleno bianco. Compare quando le goccioline di nebbia, più piccole delle gocce di pioggia, riflettono la luce.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione del rumore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La trama della nebbia si ottiene aggiungendo rumore. Questo parametro definisce la dimensione delle macchie di rumore.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità del rumore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Regola profondità e intensità del rumore. Con il valore 0 non si applica alcun rumore.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colorazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il parametro aggiunge un leggero colore all'arco di nebbia. Con il valore 0 l'arco è del tutto incolore (un arcobaleno bianco).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Un arcobaleno o un arco di nebbia lungo un arco che si colloca con tre punti.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasforma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usate questo strumento per cambiare forma, dimensione e posizione dell'arcobaleno.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Strumento di esclusione</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento di esclusione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con questo strumento si selezionano le aree da escludere dall'effetto, che restano com'erano. Permette di nascondere parti dell'arcobaleno, ad esempio perché un oggetto sembri "davanti" ad esso.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usate questo strumento per modificare l'area esclusa.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Sfumatura bordo</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Colore del sole</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Colore del bagliore</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Colore bagliore aggiuntivo</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Attiva raggi</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Direzione casuale</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Lunghezza max</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sole</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Potenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto si estende il bagliore intorno al sole.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sfumatura bordo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ammorbidisce il bordo del disco solare.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore del sole&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fare clic sul riquadro colore per scegliere il colore del disco solare.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore del bagliore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fare clic sul riquadro colore per scegliere il colore del bagliore intorno al sole.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore bagliore aggiuntivo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mescola un secondo colore nel bagliore esterno; fare clic sul riquadro colore per sceglierlo.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Attiva raggi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Disegna raggi intorno al sole.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direzione casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sposta un po' ogni raggio dalla spaziatura regolare (da tre raggi in su).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Numero&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanti raggi ha il sole.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lunghezza max&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lunghezza dei raggi, misurata dal bordo del sole.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La forma dei raggi: valori più alti danno bordi più netti.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Larghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Larghezza dei raggi rispetto al raggio del sole.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti rendono i raggi più tenui.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Un sole con bagliore, alone e raggi dove lo si posiziona.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Strumento Sposta</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento Sposta&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Trascinare dentro il sole per spostarlo, sul bordo per ridimensionarlo, all'esterno per ruotarne i raggi; doppio clic per mettere il sole altrove.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Riflessi</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Lunghezza max</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificazione</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Aghi</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Piume</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rilievo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti rendono la superficie del ghiaccio più irregolare, con un motivo più netto e profondo.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Illuminazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La luminosità della luce riflessa dal ghiaccio: valori più alti schiariscono motivo e riflessi.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Riflessi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti danno riflessi più vivi sulla superficie irregolare; numero e dimensione dipendono dall'illuminazione.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti mostrano più sfondo; valori più bassi rendono il ghiaccio opaco e il suo colore evidente.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fare clic sulla piastra del colore per scegliere il colore del ghiaccio nella finestra «Seleziona colore».</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti danno più aghi nell'area selezionata.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lunghezza max&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Gli aghi hanno lunghezze diverse ma non superano mai questo valore.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti fanno ramificare gli aghi in più rami cristallini.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori bassi danno aghi opachi, valori alti mostrano più sfondo; al 100% gli aghi sono invisibili.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore degli aghi, scelto sulla piastra del colore.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Più piume con valori alti, nessuna con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Piume più grandi con valori alti, nessuna con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spessore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Più rami sulle piume con valori alti, bastoncini sottili con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Curvatura più forte con valori alti, piume diritte con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Con valori alti attraverso le piume si vede più sfondo; al massimo sono invisibili.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore delle piume, scelto sulla piastra del colore.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Stelle</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nebulose</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Scie</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteore</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Colore base</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Dissolvenza</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Colore casuale</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raggi</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Dimensione min. stella</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Allungamento</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Deformazione</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore base&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore predefinito di tutti gli oggetti. Fare clic sulla piastra per sceglierne un altro.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dissolvenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti riducono gradualmente la luminosità degli oggetti verso il basso della selezione.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore delle stelle. Senza colore scelto si usa il colore base; un clic destro svuota la piastra.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A 0 tutte le stelle hanno il colore scelto; valori maggiori danno colori più vari.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Stelle più grandi; le dimensioni variano sotto il valore.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Più stelle nell’area selezionata.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Raggi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le stelle più grandi della dimensione minima ricevono raggi, le altre restano punti.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Seme casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il numero iniziale del generatore casuale che dispone gli oggetti.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore delle meteore (stelle cadenti), come per le stelle.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Come per le stelle: colori più vari per le meteore.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lunghezza e spessore delle meteore, variabili sotto il valore.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Allungamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scie delle meteore più lunghe.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Più meteore nell’area selezionata.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L’angolo di incidenza delle meteore.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore delle scie, come per le stelle.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Come per le stelle: colori più vari per le scie.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lunghezza e spessore delle scie, variabili sotto il valore.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Allungamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Scie più lunghe.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Più scie nell’area selezionata.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L’angolo delle scie.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore delle nebulose, come per le stelle.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A 0 le nebulose hanno il colore scelto; valori maggiori variano alcune zone.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il numero di aree che formano la nebulosa.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori bassi rendono la nebulosa più trasparente, alti più luminosa.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Una nebulosa più grande e sfumata.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto sono distorte le aree della nebulosa.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Stelle, nebulose, scie e meteore nelle zone dipinte.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Zona stelle</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Zona nebulosa</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona stelle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Segna le aree in cui compaiono stelle, meteore o scie. La dimensione si cambia nella finestra aperta con un clic destro nell’immagine.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona nebulosa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Seleziona le aree in cui la nebulosa si aggiunge agli altri oggetti. La dimensione si cambia con un clic destro nell’immagine.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori bassi danno una pioggerella rada con gocce distanti, valori alti un muro di pioggia.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lunghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto si allungano le gocce. Le gocce variano in lunghezza ma non superano mai questo valore.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Scala&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dimensione delle gocce in ogni direzione, mentre Lunghezza cambia solo la loro lunghezza.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direzione delle gocce che cadono, che suggerisce il vento: a 90 cadono in verticale, sotto 90 si inclinano con vento da destra, sopra 90 con vento da sinistra.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto le singole gocce si discostano dalla direzione impostata da Angolo. A 0 cadono tutte con lo stesso angolo.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Trasparenza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valori più alti attenuano le gocce e lasciano vedere più immagine attraverso di esse.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Pioggia, neve o nevischio nell'area che dipingi.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Applica effetto</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Aggiunte</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pennello neve</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Fiocchi piccoli</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Fiocchi medi</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Fiocchi grandi</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Seme casuale</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Schiarire</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Colorazione</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Desaturazione</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Mostra colori originali</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Applica effetto&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Attiva o disattiva la neve per confrontare il risultato con l'immagine originale.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dimensione dei fiocchi che cadono.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanti fiocchi cadono. Più alto è il valore, più fitta è la nevicata.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fiocchi piccoli&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilità dei fiocchi piccoli e lontani. Con 0 non vengono disegnati.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fiocchi medi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilità dei fiocchi medi. Con 0 non vengono disegnati.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Fiocchi grandi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilità dei fiocchi grandi e vicini. Con 0 non vengono disegnati.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angolo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direzione in cui cade la neve.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Seme casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Un altro seme dà un'altra disposizione dei fiocchi con le stesse impostazioni.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebbia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aggiunge foschia nella parte alta dell'immagine e nebbia in primo piano.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Schiarire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto la foschia schiarisce la parte alta dell'immagine.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opacità della nebbia in primo piano.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto è fitta la nebbia in primo piano.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desaturazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Toglie colore all'immagine, come in una grigia giornata d'inverno.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Intensità della tinta blu fredda.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mostra colori originali&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Riporta i colori originali dell'immagine vicino al fondo.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Nevicata, foschia e nebbia su tutta l'immagine, con un pennello che sparge fiocchi di neve.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Fiocchi</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Struttura</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variazioni</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Ripristina opzioni strumento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Glassatura</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensità</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Forma casuale</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Spostamento dal centro</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Rami laterali</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Numero di livelli</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Variazioni di colore</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Variazioni di dimensione</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Variazioni di rotazione</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Variazioni di inclinazione</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Variazioni di sfocatura</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Variazioni di opacità</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore con cui il pennello dipinge i fiocchi.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dimensione dei fiocchi dipinti dal pennello.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'angolo di cui viene ruotato ogni fiocco.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glassatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Disegna i fiocchi come cristalli di ghiaccio invece che come fiocchi morbidi.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto il ghiaccio ricopre lo scheletro del fiocco.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Levigatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ammorbidisce i bordi dei cristalli di ghiaccio.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Forma casuale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dà a ogni fiocco una propria forma casuale invece della struttura impostata sotto.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spostamento dal centro&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A quale distanza dal centro iniziano i rami laterali.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bordi&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Disegna il bordo del fiocco a questo livello.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rami laterali&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Disegna rami laterali a questo livello.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lunghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La lunghezza dei rami laterali a ogni livello.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Numero di livelli&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanti livelli di rami ha il fiocco.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ripristina opzioni strumento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Riporta tutte le opzioni del pennello neve ai valori predefiniti.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia il colore di ogni fiocco.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di dimensione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia la dimensione di ogni fiocco.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di rotazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia la rotazione di ogni fiocco.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di inclinazione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto ogni fiocco è inclinato rispetto all'osservatore.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di sfocatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto ogni fiocco viene sfocato a caso.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variazioni di opacità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia l'opacità di ogni fiocco.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Strumento di esclusione</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento di esclusione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dipingi le aree che devono restare senza neve.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomma&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Usate questo strumento per modificare l'area esclusa.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pennello neve</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pennello neve&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dipinge fiocchi di neve sul risultato lungo il tratto.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersione</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Increspature</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Spostamento verticale</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Spostamento orizzontale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Riflesso</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il numero di onde che formano la superficie. Più onde danno un mare più mosso.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'altezza delle onde: onde più alte spezzano di più il riflesso.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lunghezza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La distanza tra una cresta d'onda e la successiva.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direzione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direzione principale delle onde, in gradi.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersione&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto la direzione di ogni onda può scostarsi da quella principale.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Profondità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La profondità dell'acqua: l'acqua profonda mostra più il suo colore e meno il fondo.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Increspature&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'intensità delle sottili increspature sulle onde.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosità&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La luminosità del riflesso della luce sull'acqua.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spostamento verticale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sposta il riflesso verso l'orizzonte o verso l'osservatore.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Spostamento orizzontale&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Sposta il riflesso a sinistra o a destra.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore dell'acqua. Fare clic sul campione per scegliere un altro colore.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colore&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Il colore del riflesso. Fare clic sul campione per scegliere un altro colore.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Acqua con onde e riflessi sotto un orizzonte che posizionate voi.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Strumento Orizzonte</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Strumento Orizzonte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Trascinare nell'immagine per posizionare l'orizzonte: l'acqua riempie l'immagine sotto la linea.</translation>
    </message>
</context>
</TS>
