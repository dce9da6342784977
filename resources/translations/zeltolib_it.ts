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
