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
    <message>
        <source>Plus</source>
        <translation>Addition</translation>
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
    <message>
        <source>%1 home page...</source>
        <translation>Page d'accueil de %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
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
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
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
        <translation>Installation</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>Veuillez faire glisser ce fichier dans le dossier Plugins de Photoshop ou de Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Ne pas appliquer</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>Voulez-vous appliquer les modifications ?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Voulez-vous appliquer les modifications à %1 ?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Question, avertissement ou message</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Ajuster l'image</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navigateur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Affiche l'image entière ; le cadre indique la partie visible dans la fenêtre. Faites glisser le cadre pour vous déplacer dans l'image et modifiez l'échelle avec le curseur, les boutons ou le champ de zoom.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Pinceau d'historique</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Outil Main</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Outil Zoom</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Charger la sélection</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Charger les traits</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pinceau d'historique&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Peignez avec cet outil sur l'image pour rétablir l'image d'origine là où l'effet n'est pas souhaité. Cliquez avec le bouton droit sur l'image pour modifier la taille et la dureté du pinceau.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil Main&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Faites glisser l'image avec cet outil pour la déplacer dans la fenêtre lorsqu'elle n'y tient pas entièrement. Maintenez la barre d'espace pour l'utiliser avec un autre outil.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil Zoom&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur l'image pour l'agrandir ; maintenez &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Option&lt;/b&gt; sur Mac) et cliquez pour la réduire.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureté</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Densité de dispersion</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Opacité de dispersion</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le diamètre du pinceau en pixels.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dureté&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La netteté du bord du pinceau. Aux valeurs faibles le bord est doux, à 100 il est net.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'intensité d'un trait de pinceau. À 100, le pinceau agit pleinement.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité de dispersion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La densité des taches dispersées par le pinceau.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacité de dispersion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'opacité des taches dispersées.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>Le nom d'un préréglage ne peut pas contenir de barres obliques ('/' et '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Remplacer ce préréglage ?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Supprimer ce préréglage ?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Il n'y a pas encore de résultat. Cliquez d'abord sur Exécuter.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Il n'y a pas encore de résultat. Cliquez d'abord sur Exécuter.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Cet outil permet de modifier la taille et la position de la sélection. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Pinceau de sélection</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Pot de sélection</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Crayon bleu</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pinceau de sélection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil sert à marquer les zones auxquelles l'effet sera appliqué. Selon l'affichage de la sélection choisi dans les Préférences, l'outil trace une ligne rouge à bord net ou entoure la zone sélectionnée d'une ligne pointillée « animée ».</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil efface des zones de la sélection.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pot de sélection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'outil remplit une zone entourée avec le &lt;b&gt;Pinceau de sélection&lt;/b&gt; (pratique pour sélectionner de grandes zones). Si la zone n'a pas été entourée, toute l'image est sélectionnée. En « mode gomme », le pot de sélection efface toutes les sélections de l'image : cliquez avec le bouton gauche en maintenant Ctrl sous Windows, Cmd sur Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Cet outil permet de modifier la taille et la position de la sélection. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Crayon bleu&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marque d'une ligne bleue le second type de zones que l'effet traite différemment.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Aucune image n'est ouverte.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>L'image est en cours de modification ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>L'effet ne s'applique qu'à une zone sélectionnée ! Marquez les zones de l'effet avec les outils de sélection.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Tracez des lignes avec l'outil Direction.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Erreur lors de l'enregistrement des données dans %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Erreur lors du chargement de %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>Impossible d'utiliser « %1 » pour cet effet.  
Choisissez l'effet %2 pour charger ce fichier. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>Le fichier %1 est trop volumineux pour être une sélection.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>La sélection de %1 mesure %2 x %3 pixels, trop grande pour cette image.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Aucun calque sélectionné</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Plusieurs calques sélectionnés</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>Le calque n'est pas accessible</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>Le calque n'est pas un calque de pixels</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>Le calque est verrouillé</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>Les pixels du calque sont verrouillés</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Non applicable aux couches actuelles</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Non applicable au masque</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Des rideaux de lumière polaire qui s'élèvent des lignes tracées.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Dessine des éclairs lumineux le long des lignes tracées ou choisies parmi les exemples.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Recouvre la zone peinte d'une couche de glace éclairée, traversée de cristaux en aiguilles et en plumes.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>Aucun trait d'exclusion à enregistrer</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curseurs de couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Déplacez les curseurs ou saisissez des valeurs pour régler la couleur composante par composante.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>copie</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Calque %1</translation>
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
        <translation>Aucun accélérateur graphique 3D n'a été trouvé.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Impossible d'initialiser l'accélérateur graphique :
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>La carte graphique &lt;%1&gt; ne prend pas en charge les fonctions requises :
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Veuillez envoyer le fichier journal « ZELTO.log » à notre service d'assistance.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Mélanger si</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Mélange des couleurs</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Taches lumineuses</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taille des taches</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Flou vertical</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Uniformité</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Transition douce</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Mode de fusion</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleurs&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choisissez les couleurs de l'aurore. Le bord gauche définit les couleurs du bas de la lueur, le bord droit celles du haut.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverser les couleurs&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La case inverse l'ordre des couleurs.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mode de fusion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choisissez la façon de mélanger l'image et l'effet.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mélange des couleurs&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle le mélange des couleurs. Aux valeurs faibles, les couleurs sont nettement séparées. Augmentez-le pour adoucir les transitions et mélanger les couleurs.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la part de tons clairs.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle la transparence de l'aurore et la visibilité de l'arrière-plan. À 100, la lueur est opaque ; aux valeurs plus faibles, elle devient plus légère et plus faible.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taches lumineuses&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle l'irrégularité de la luminosité le long de la bande et ajoute des taches claires et sombres. Aux valeurs faibles, la lueur paraît plus uniforme.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille des taches&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie la taille des zones claires de la lueur.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flou&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre étire horizontalement les taches lumineuses pour former une bande lumineuse uniforme.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flou vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre étire verticalement les taches lumineuses.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hauteur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre définit la hauteur de la lueur (en % de la hauteur de l'image).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre modifie l'uniformité de la structure de l'aurore. Aux valeurs faibles, la surface est irrégulière ; aux valeurs élevées, la lueur paraît plus lisse.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transition douce&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle la largeur de la zone de transition aux bords de l'effet. Plus la valeur est faible, plus les bords sont nets.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Déformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre ajoute à l'aurore des décalages et des distorsions aléatoires. L'augmenter peut atténuer la lueur ou la déplacer hors de l'image.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Des rideaux de lumière polaire qui s'élèvent des lignes tracées.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Tracez avec l'outil une ou plusieurs lignes de base qui définissent le bord inférieur de l'aurore.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez avec l'outil sur une partie quelconque d'une ligne pour la supprimer.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Éclair principal</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Ramifications</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Lueur</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Éclat</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Courbure</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Courbure des branches</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Répartition</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Diffusion</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Valeur aléatoire</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Jeu de lignes</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Épaisseur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle l'épaisseur de toutes les lignes qui forment l'éclair. Plus la valeur est élevée, plus les lignes sont épaisses et lumineuses. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Courbure&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'éclair est dessiné en courbe. Ce paramètre règle la courbure de la ligne principale de l'éclair. Plus la valeur est élevée, plus l'éclair est courbé. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pour changer la couleur de l'éclair, cliquez sur la pastille de couleur et choisissez une autre couleur dans la boîte &lt;b&gt;Choisir une couleur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Éclat&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Si la case est décochée, l'éclair est dessiné uniquement dans la couleur choisie. Si elle est cochée, l'éclair se mélange aux couleurs de l'arrière-plan et devient plus lumineux, avec un effet éclatant. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramification&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre détermine la ramification de l'éclair. Plus la valeur est élevée, plus l'éclair principal a de branches. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Courbure des branches&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle la courbure des branches de l'éclair. Plus la valeur est élevée, plus les coudes qui forment une branche sont courbés. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Répartition&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle la répartition des branches de l'éclair. Plus la valeur est élevée, plus les branches s'étendent loin et plus la zone qu'elles occupent est grande. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre règle l'intensité de la lueur. Plus la valeur est élevée, plus la lueur est forte. À 0, il n'y a pas de lueur. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Diffusion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aux valeurs faibles, la lueur se concentre le long de la ligne principale. Plus la valeur est élevée, plus elle s'étend. Aux valeurs élevées, la lueur est moins contrastée. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur de la lueur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille de couleur et choisissez une couleur dans la boîte &lt;b&gt;Choisir une couleur&lt;/b&gt;. &lt;br&gt; Par défaut, aucune couleur de lueur n'est choisie : elle est alors celle de l'éclair principal. Pour réinitialiser la couleur, cliquez avec le bouton droit sur la pastille.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Éclat&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Si la case est décochée, la lueur est dessinée uniquement dans la couleur choisie. Si elle est cochée, la lueur se mélange aux couleurs de l'arrière-plan et devient plus lumineuse, avec un effet éclatant. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Valeur aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Le nombre de départ du générateur aléatoire qui définit la forme de l'éclair.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Jeu de lignes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La liste propose des dispositions toutes prêtes de lignes d'éclairs. Modifier les lignes d'un exemple renomme la ligne en &lt;b&gt;Personnalisé&lt;/b&gt; ; &lt;b&gt;Tout effacer&lt;/b&gt; supprime toutes les lignes de l'image.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil sert à tracer les lignes le long desquelles les éclairs seront dessinés. Cliquez n'importe où sur l'image et, en maintenant le bouton enfoncé, tracez une ligne dans n'importe quelle direction. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil supprime les parties indésirables des éclairs. Toutes les lignes dont le point de départ se trouve dans la zone de l'outil sont effacées. Cette zone dépend de la taille de la gomme, que vous pouvez modifier d'un clic droit sur l'image dans la fenêtre qui s'ouvre. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Dessine des éclairs lumineux le long des lignes tracées ou choisies parmi les exemples.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Remplissage de la forme</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Couleur du contour</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Aligner sur le calque</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Lisser</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille pour choisir une couleur dans la boîte &lt;b&gt;Choisir une couleur&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direction du dégradé en degrés.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Nébulosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Douceur</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus la valeur est élevée, plus les éléments des nuages sont grands.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nébulosité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus la valeur est élevée, plus les nuages s'accumulent sur une même zone.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus la valeur est élevée, plus les nuages sont denses et lumineux.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus la valeur est élevée, plus les nuages sont pâles et laissent transparaître l'image.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Douceur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus la valeur est élevée, plus les bords des nuages sont flous, jusqu'au brouillard.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Limite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;N'agit qu'au bord du masque : à la valeur minimale, les nuages s'arrêtent exactement au bord ; les valeurs plus élevées ramènent le bord des nuages vers l'intérieur.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la pastille pour choisir la couleur des nuages dans une boîte de dialogue de couleur.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Des nuages, de la brume ou du brouillard dans la zone que vous peignez.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Flammes</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsion</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flammes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit le nombre de composants de base (flammes) qui forment le feu.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largeur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit jusqu'où le feu s'étend dans la zone peinte et au-delà, et la largeur d'une langue de feu.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hauteur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit la hauteur des langues de feu.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flou&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit la netteté des contours des langues : des valeurs plus élevées adoucissent les bords et renforcent la lueur.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distorsion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit à quel point les langues sont courbées et changeantes.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Définit la part de l'image visible à travers la flamme.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Modifie la couleur de la flamme à l'aide de la ligne de dégradé ou d'une valeur saisie.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Des flammes qui s'élèvent de la zone que vous peignez.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Gel</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformité</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Motif&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ces paramètres déterminent la formation du givre.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Extension&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Jusqu'où l'effet s'étend au-delà de la sélection.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Remplissage&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La densité du motif dans la sélection : des valeurs plus élevées donnent des cristaux plus denses.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramification&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées donnent des branches plus nombreuses, plus longues et plus complexes le long de la sélection.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Glace&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ces paramètres ne changent que l'aspect de la glace, pas la forme du motif.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Les valeurs basses donnent des bords de cristaux fins et doux ; le maximum donne une glace homogène, dense et solide.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Au minimum la glace est opaque, des valeurs plus élevées laissent transparaître le fond, 100 % donne une couche de glace transparente.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ombre&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Une ombre le long des bords du motif pour la profondeur et la netteté : aucune à 0, des contours plus marqués aux valeurs plus élevées.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées utilisent moins de nuances de la couleur de la glace.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la plaque de couleur pour choisir une autre couleur.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Des cristaux de givre qui poussent sur la zone peinte et un peu au-delà.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Inverser les couleurs</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Arc de brouillard</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Taille du bruit</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Intensité du bruit</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Coloration</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largeur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Ce paramètre agit sur la taille de l'arc.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Agit sur l'opacité de l'arc-en-ciel par rapport à l'arrière-plan. Plus la valeur est élevée, plus l'arc-en-ciel est pâle.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverser les couleurs&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Lorsque la case est cochée, l'ordre des couleurs de l'arc-en-ciel est inversé.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Arc de brouillard&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La case active un groupe de paramètres servant à créer un arc-en-ciel blanc. Il apparaît lorsque des gouttelettes de brouillard, plus petites que les gouttes de pluie, réfléchissent la lumière.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille du bruit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La texture du brouillard est créée par ajout de bruit. Ce paramètre définit la taille des taches de bruit.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité du bruit&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Règle la profondeur et l'intensité du bruit. À la valeur 0, aucun bruit n'est appliqué.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Coloration&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ce paramètre colore légèrement l'arc de brouillard. À la valeur 0, il est totalement incolore (un arc-en-ciel blanc).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Un arc-en-ciel ou un arc de brouillard le long d'un arc que vous placez avec trois points.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil modifie la forme, la taille et la position de l'arc-en-ciel.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Outil d'exclusion</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil d'exclusion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Cet outil sélectionne les zones à exclure de l'effet, qui gardent leur état initial. Il permet de masquer des parties de l'arc-en-ciel, par exemple pour qu'un objet paraisse "devant" lui.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil modifie la zone exclue.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Adoucissement</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Couleur du soleil</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Couleur du halo lumineux</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Couleur de lueur supplémentaire</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Activer les rayons</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Direction aléatoire</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Longueur max.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Puissance&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Jusqu'où la lueur s'étend autour du soleil.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Adoucissement&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Adoucit le bord du disque solaire.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur du soleil&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la plaque de couleur pour choisir la couleur du disque solaire.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur du halo lumineux&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la plaque de couleur pour choisir la couleur de la lueur autour du soleil.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur de lueur supplémentaire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mélange une seconde couleur dans la lueur extérieure ; cliquez sur la plaque de couleur pour la choisir.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Activer les rayons&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dessine des rayons autour du soleil.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Écarte un peu chaque rayon de l'espacement régulier (à partir de trois rayons).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nombre&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Nombre de rayons du soleil.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longueur max.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longueur des rayons, mesurée depuis le bord du soleil.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Forme des rayons : des valeurs plus élevées donnent des bords plus nets.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largeur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Largeur des rayons par rapport au rayon du soleil.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées rendent les rayons plus pâles.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Un soleil avec lueur, halo et rayons à l'endroit choisi.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Outil Déplacement</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil Déplacement&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Faites glisser dans le soleil pour le déplacer, sur son bord pour le redimensionner, à l'extérieur pour tourner ses rayons ; double-cliquez pour placer le soleil ailleurs.</translation>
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
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Reflets</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Longueur max.</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramification</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Courbure</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Aiguilles</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Plumes</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relief&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées rendent la surface de la glace plus irrégulière, avec un motif plus net et plus profond.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Éclairage&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La luminosité de la lumière renvoyée par la glace : des valeurs plus élevées éclaircissent le motif et les reflets.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Reflets&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées donnent des reflets plus vifs sur la surface irrégulière ; leur nombre et leur taille dépendent de l'éclairage.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées laissent voir davantage l'arrière-plan ; des valeurs plus faibles rendent la glace opaque et sa couleur visible.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cliquez sur la plaque de couleur pour choisir la couleur de la glace dans la boîte « Choisir une couleur ».</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées donnent plus d'aiguilles dans la zone choisie.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longueur max.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La longueur des aiguilles varie mais ne dépasse jamais cette valeur.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramification&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs plus élevées font se ramifier les aiguilles en davantage de branches cristallines.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs faibles donnent des aiguilles opaques, des valeurs plus élevées laissent voir l'arrière-plan ; à 100 % les aiguilles sont invisibles.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des aiguilles, choisie sur la plaque de couleur.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus de plumes aux valeurs élevées, aucune à 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des plumes plus grandes aux valeurs élevées, aucune à 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Épaisseur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus de branches sur les plumes aux valeurs élevées, de fines tiges à 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Courbure&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Une courbure plus forte aux valeurs élevées, des plumes droites à 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aux valeurs élevées l'arrière-plan transparaît davantage à travers les plumes ; au maximum elles sont invisibles.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des plumes, choisie sur la plaque de couleur.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nébuleuses</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Traînées</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Météores</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Couleur de base</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Atténuation</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Couleur aléatoire</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayons</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Taille min. des étoiles</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Allongement</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Déformation</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur de base&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur par défaut de tous les objets. Cliquez sur la plaque de couleur pour en choisir une autre.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Atténuation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs élevées diminuent peu à peu la luminosité des objets vers le bas de la sélection.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des étoiles. Sans couleur choisie, la couleur de base est utilisée ; un clic droit efface la plaque.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;À 0 toutes les étoiles ont la couleur choisie ; au-delà, certaines prennent des couleurs plus variées.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des étoiles plus grandes ; les tailles varient sous la valeur.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus d’étoiles dans la zone sélectionnée.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rayons&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Les étoiles plus grandes que la taille minimale reçoivent des rayons, les autres restent des points.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Graine aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le nombre de départ du générateur aléatoire qui place les objets.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des météores (étoiles filantes), comme pour les étoiles.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comme pour les étoiles : des couleurs plus variées pour les météores.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longueur et épaisseur des météores, variables sous la valeur.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Allongement&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des traînées de météores plus longues.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus de météores dans la zone sélectionnée.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L’angle d’incidence des météores.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des traînées d’étoiles, comme pour les étoiles.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comme pour les étoiles : des couleurs plus variées pour les traînées.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longueur et épaisseur des traînées, variables sous la valeur.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Allongement&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des traînées d’étoiles plus longues.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plus de traînées dans la zone sélectionnée.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L’angle des traînées.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur des nébuleuses, comme pour les étoiles.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;À 0 les nébuleuses ont la couleur choisie ; au-delà, certaines zones varient.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le nombre de zones qui forment la nébuleuse.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Des valeurs basses rendent la nébuleuse plus transparente, des valeurs hautes plus lumineuse.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Une nébuleuse plus grande et plus floue.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Déformation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le degré de distorsion des zones de la nébuleuse.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Étoiles, nébuleuses, traînées et météores dans les zones peintes.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Zone d’étoiles</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Zone de nébuleuse</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zone d’étoiles&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marque les zones où apparaissent étoiles, météores ou traînées. La taille se règle dans la fenêtre ouverte par un clic droit dans l’image.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zone de nébuleuse&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choisit les zones où la nébuleuse s’ajoute aux autres objets. La taille se règle dans la fenêtre ouverte par un clic droit dans l’image.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Les valeurs faibles donnent une bruine clairsemée aux gouttes espacées, les valeurs élevées un mur de pluie.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longueur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'allongement des gouttes. Leur longueur varie mais ne dépasse jamais cette valeur.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Échelle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La taille des gouttes dans toutes les directions, alors que Longueur ne change que leur longueur.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direction de la chute des gouttes, qui suggère le vent : à 90 elles tombent à la verticale, en dessous de 90 elles penchent avec un vent venant de la droite, au-dessus de 90 avec un vent venant de la gauche.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'écart des gouttes isolées par rapport à la direction fixée par Angle. À 0, toutes tombent sous le même angle.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparence&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Les valeurs élevées estompent les gouttes et laissent voir davantage l'image au travers.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Pluie, neige ou grésil dans la zone que vous peignez.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Appliquer l'effet</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Suppléments</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pinceau de neige</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Petits flocons</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Flocons moyens</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Gros flocons</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Éclaircir</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Coloration</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Désaturation</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Révéler les couleurs d'origine</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Appliquer l'effet&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Active ou désactive la neige pour comparer le résultat avec l'image d'origine.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La taille des flocons qui tombent.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le nombre de flocons qui tombent. Plus la valeur est élevée, plus la chute de neige est dense.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Petits flocons&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilité des petits flocons lointains. À 0, ils ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flocons moyens&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilité des flocons moyens. À 0, ils ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gros flocons&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilité des gros flocons proches. À 0, ils ne sont pas dessinés.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Angle&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direction dans laquelle tombe la neige.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Graine aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Une autre graine donne une autre disposition des flocons avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brouillard&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ajoute une brume en haut de l'image et du brouillard au premier plan.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Éclaircir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;À quel point la brume éclaircit le haut de l'image.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opacité du brouillard au premier plan.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'épaisseur du brouillard au premier plan.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Désaturation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Retire les couleurs de l'image, comme par un jour d'hiver gris.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Intensité de la teinte bleue froide.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Révéler les couleurs d'origine&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fait revenir les couleurs d'origine de l'image vers le bas.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Chute de neige, brume et brouillard sur toute l'image, avec un pinceau qui sème des flocons.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Flocons</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variations</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Réinitialiser les options de l'outil</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Givrage</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensité</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Forme aléatoire</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Décalage du centre</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Ramifications</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Nombre de niveaux</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Variations de couleur</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Variations de taille</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Variations de rotation</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Variations d'inclinaison</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Variations de flou</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Variations d'opacité</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur dans laquelle le pinceau peint ses flocons.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La taille des flocons peints par le pinceau.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'angle dont chaque flocon est tourné.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Givrage&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dessine les flocons comme des cristaux de glace au lieu de flocons doux.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'intensité avec laquelle la glace couvre le squelette du flocon.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lissage&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Adoucit les bords des cristaux de glace.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Forme aléatoire&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Donne à chaque flocon sa propre forme aléatoire au lieu de la structure définie ci-dessous.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Décalage du centre&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La distance au centre à laquelle commencent les branches latérales.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bords&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dessine le bord du flocon à ce niveau.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramifications&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dessine des branches latérales à ce niveau.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longueur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La longueur des branches latérales à chaque niveau.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nombre de niveaux&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le nombre de niveaux de branches du flocon.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Réinitialiser les options de l'outil&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Remet toutes les options du pinceau à neige à leurs valeurs par défaut.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations de couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La variation de couleur de chaque flocon.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations de taille&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La variation de taille de chaque flocon.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations de rotation&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La variation de rotation de chaque flocon.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations d'inclinaison&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'inclinaison de chaque flocon par rapport à l'observateur.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations de flou&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le flou aléatoire appliqué à chaque flocon.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variations d'opacité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La variation d'opacité de chaque flocon.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Outil d'exclusion</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil d'exclusion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Peignez les zones qui doivent rester sans neige.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Gomme</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gomme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cet outil modifie la zone exclue.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pinceau de neige</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pinceau de neige&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Peint des flocons de neige sur le résultat le long de votre tracé.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Densité</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Rides</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Vagues</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Reflet</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Le nombre de vagues qui forment la surface. Plus de vagues donnent une mer plus agitée.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hauteur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La hauteur des vagues : des vagues plus hautes brisent davantage le reflet.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longueur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La distance d'une crête de vague à la suivante.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direction&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La direction principale des vagues, en degrés.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersion&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'écart permis entre la direction de chaque vague et la direction principale.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Profondeur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La profondeur de l'eau : une eau profonde montre plus sa couleur et moins le fond.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rides&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;L'intensité des fines rides à la surface des vagues.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosité&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La luminosité du reflet de la lumière sur l'eau.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Décalage vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Déplace le reflet vers l'horizon ou vers l'observateur.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Décalage horizontal&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Déplace le reflet vers la gauche ou la droite.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur de l'eau. Cliquez sur la plaque de couleur pour en choisir une autre.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Couleur&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La couleur du reflet. Cliquez sur la plaque de couleur pour en choisir une autre.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>De l'eau avec vagues et reflets sous un horizon que vous placez.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Outil Horizon</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Outil Horizon&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Faites glisser dans l'image pour placer l'horizon : l'eau remplit l'image sous la ligne.</translation>
    </message>
</context>
</TS>
