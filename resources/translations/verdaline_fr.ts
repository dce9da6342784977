<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>Pas d&apos;aperçu pour ce mode d&apos;image</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigateur</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrompre le traitement de l'image ?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Erreur lors du chargement des données d'image depuis l'application hôte</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Erreur lors de l'enregistrement des données d'image dans l'application hôte</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Erreur inconnue</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
L'image est trop grande. Utilisez une image plus petite
ou réduisez la valeur « États d'historique ».</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigateur</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bienvenue&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Placez la souris sur un bouton, un outil ou un paramètre pour lire ici son rôle. Si l'effet le demande, indiquez sur l'image avec ses outils où il doit agir, choisissez les réglages à droite et cliquez sur &lt;b&gt;Exécuter&lt;/b&gt; pour voir le résultat. Cliquez sur &lt;b&gt;Appliquer&lt;/b&gt; pour transmettre le résultat à l'image.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nouvelle image</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Exporter les préréglages</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importer des préréglages</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exporter les préréglages</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Charger la sélection</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Afficher les traits</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Exécution automatique</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Effet :</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Charger la sélection</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Enregistrer la sélection</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Préréglage Verdaline</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Soleil</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Givre</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Glace</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arc-en-ciel</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurore boréale</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Ciel nocturne</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nouvelle image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Crée une nouvelle image pour essayer l'effet.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Importer des préréglages&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Charge des préréglages depuis un fichier enregistré auparavant et les ajoute à la liste de l'effet en cours.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Exporter les préréglages&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Enregistre vos préréglages de l'effet en cours dans un fichier, pour les conserver ou les utiliser sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Charger la sélection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Charge depuis un fichier des lignes ou une sélection enregistrées auparavant et les place sur l'image.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Enregistrer la sélection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Enregistre dans un fichier les lignes ou la sélection tracées sur l'image, pour les réutiliser plus tard.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Afficher les traits&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Affiche ou masque les lignes et la sélection tracées sur l'image. Elles sont conservées dans les deux cas.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Travaillez sur l'image avec l'outil choisi à gauche. L'onglet &lt;b&gt;Avant&lt;/b&gt; montre l'image d'origine, l'onglet &lt;b&gt;Après&lt;/b&gt; le résultat ; sans outil choisi, maintenez le bouton de la souris sur l'image pour les comparer.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Effet&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choisissez l'effet à appliquer à l'image. Chaque effet conserve ses propres réglages et préréglages.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Préréglages&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choisissez un préréglage fourni ou l'un des vôtres. Pour enregistrer les réglages actuels comme nouveau préréglage, saisissez un nom dans le champ et cliquez sur &lt;b&gt;Enregistrer&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Enregistrer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Enregistre les réglages actuels comme préréglage sous le nom affiché dans le champ des préréglages.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Supprimer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Supprime le préréglage personnel choisi. Les préréglages fournis avec le programme ne peuvent pas être supprimés.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Réinitialiser&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Rétablit les paramètres aux valeurs du préréglage choisi.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Charger une image depuis un fichier</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Enregistrer l'image résultat dans un fichier</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Imprimer l'image résultat</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Appliquer le résultat à l'image</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Annuler le résultat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Traitement par lots</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Charger une image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ouvre un fichier image à traiter.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Enregistrer l'image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Enregistre le résultat dans un fichier image.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Imprimer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imprime le résultat.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aide&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ouvre le guide d'utilisation du programme dans le navigateur.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;À propos du programme&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Affiche la version du programme et des informations le concernant.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Appliquer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Applique le résultat à l'image et ferme la fenêtre.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Préférences&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ouvre les préférences : langue, échelle et thème de l'interface, zoom initial, nombre d'états d'historique, affichage de la sélection et emplacement des conseils.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Exécuter&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Traite l'image avec les réglages actuels et affiche le résultat dans l'onglet &lt;b&gt;Après&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Annuler&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ferme la fenêtre sans modifier l'image.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Annuler&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Annule la dernière étape.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rétablir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Rétablit l'étape annulée.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Traitement par lots&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Traite plusieurs fichiers avec les mêmes réglages.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Partager&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Partage le résultat.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>Aucune nouvelle à afficher.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Notifications&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Affiche les dernières nouvelles du programme : nouvelles versions, astuces et offres.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Échelle de l'interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Thème de l'interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Zoom initial :</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Affichage de la sélection</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>« Fourmis en marche »</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Remplie de couleur</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Panneau des conseils</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Sous le panneau des réglages</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Sous la fenêtre de l'image</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>États d'historique</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Verrouiller le panneau de commande</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Préréglages personnels</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Tout supprimer avant l'importation</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Si le nom du préréglage existe déjà :</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Renommer et ajouter</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
</TS>
