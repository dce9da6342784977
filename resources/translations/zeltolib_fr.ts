<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Transfert</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Obscurcir</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Densité couleur +</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Densité linéaire +</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Couleur plus foncée</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Superposition</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Densité couleur -</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Densité linéaire -</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Couleur plus claire</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Incrustation</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Lumière tamisée</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Lumière crue</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Lumière linéaire</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Lumière vive</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Lumière ponctuelle</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mélange maximal</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Transfert&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Pour les groupes de calques uniquement : les calques du groupe se mélangent entre eux et avec les calques inférieurs comme s'ils n'étaient pas groupés.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aucune interaction : les calques se mélangent uniquement par l'opacité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Fondu&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Agit sous 100 % d'opacité : baisser l'opacité masque des pixels aléatoires du calque supérieur et y montre le calque inférieur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Obscurcir&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le plus foncé des deux calques apparaît ; le blanc du calque supérieur est sans effet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Produit&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Assombrit : le blanc devient transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Densité couleur +&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Assombrit le calque inférieur en augmentant le contraste ; le blanc est sans effet. Plus fort que Produit.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Densité linéaire +&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Comme Densité couleur +, mais plus doux.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Couleur plus foncée&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compare les pixels des deux calques et affiche le plus foncé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Éclaircir&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Le plus clair des deux calques apparaît ; le noir du calque supérieur est sans effet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Superposition&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Éclaircit : le noir devient transparent.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Densité couleur -&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Éclaircit le calque inférieur en réduisant le contraste ; le noir est sans effet. Plus fort que Superposition.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Densité linéaire -&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Comme Densité couleur -, mais plus faible.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Couleur plus claire&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compare les pixels des deux calques et affiche le plus clair.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Incrustation&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Produit ou Superposition, selon la luminosité.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lumière tamisée&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Éclaircit là où le calque supérieur est plus clair que le gris à 50 % et assombrit là où il est plus foncé ; le gris à 50 % est sans effet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lumière crue&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Identique, avec Produit et Superposition et plus de contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lumière linéaire&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Augmente ou diminue la luminosité selon que le pixel supérieur est plus clair ou plus foncé que le gris à 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lumière vive&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Augmente ou diminue le contraste selon que le pixel supérieur est plus clair ou plus foncé que le gris à 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Lumière ponctuelle&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Remplace les pixels inférieurs plus foncés ou plus clairs selon que le pixel supérieur est plus clair ou plus foncé que le gris à 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Mélange maximal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Chaque couche dont la somme atteint 255 devient 255, les autres 0 : l'image est réduite à huit couleurs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Différence&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Affiche la différence tonale : le blanc inverse, le noir ne change rien.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Exclusion&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Comme Différence, avec moins de contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Soustraction&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Soustrait les valeurs ; les résultats négatifs deviennent noirs.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Division&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Divise le calque inférieur par le calque supérieur ; une image divisée par elle-même devient blanche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Teinte&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserve la luminosité et la saturation du calque inférieur et prend la teinte du calque supérieur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Saturation&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserve la luminosité et la teinte du calque inférieur et prend la saturation du calque supérieur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Couleur&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserve la luminosité du calque inférieur et prend la teinte et la saturation du calque supérieur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminosité&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserve la teinte et la saturation du calque inférieur et prend la luminosité du calque supérieur.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Exécuter</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>&amp;aide...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>À propos de ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Site web de ZELTO</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pouces</translation>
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
        <translation>points</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>pourcentage</translation>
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
