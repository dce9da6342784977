<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>No image</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>No preview for this image mode</translation>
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
        <translation>Attention</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interrupt image processing?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Error loading image data from host application</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Error saving image data back to host application</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
The image is too large. Use a smaller image
or decrease the value of 'History States'.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Welcome&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Move the mouse over a button, a tool or a parameter to read here what it does. Where an effect asks for it, show it on the image with its tools where to work, choose the settings on the right and press &lt;b&gt;Run&lt;/b&gt; to see the result. Press &lt;b&gt;Apply&lt;/b&gt; to give the result to the image.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>New image</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Import presets</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Export presets</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Import Presets</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Export Presets</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Load selection</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Save selection</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Show Strokes</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>After</source>
        <translation>After</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Autorun mode</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Effect:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Load Selection</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Save Selection</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Verdaline preset</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Rain</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Clouds</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Frost</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Ice</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Night Sky</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snow</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;New Image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Creates a new image to try the effect on.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Import Presets&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Loads presets from a file saved earlier and adds them to the preset list of the current effect.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Export Presets&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Saves your presets of the current effect to a file, to keep them or to use them on another computer.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Load Selection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Loads lines or a selection saved earlier from a file and puts them on the image.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Save Selection&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Saves the lines or the selection drawn on the image to a file, to use them again later.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Show Strokes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Shows or hides the lines and the selection drawn on the image. They stay in place either way.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Work on the image with the tool chosen on the left. The &lt;b&gt;Before&lt;/b&gt; tab shows the original image, the &lt;b&gt;After&lt;/b&gt; tab the result; with no tool chosen, hold the mouse button on the image to compare them.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Effect&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choose the effect to apply to the image. Each effect keeps its own settings and presets.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Presets&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Choose a ready-made preset or one of your own. To save the current settings as a new preset, type a name in the field and press &lt;b&gt;Save&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Save&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Saves the current settings as a preset under the name shown in the preset field.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Delete&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Deletes the chosen preset of your own. The presets that come with the program cannot be deleted.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Reset&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Returns the parameters to the values of the chosen preset.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Load image from file</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Save result image into file</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Print result image on printer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Apply the result to the image</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Cancel the result</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Batch processing</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Load Image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opens an image file to work on.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Save Image&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Saves the result to an image file.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Print&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Prints the result.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Help&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opens the user guide of the program in the web browser.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;About the Program&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Shows the version of the program and information about it.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Apply&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Applies the result to the image and closes the window.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preferences&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opens the preferences: the language, the interface scale and theme, the initial zoom, the number of history states, how a selection is shown and where the hints appear.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Run&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Processes the image with the current settings and shows the result in the &lt;b&gt;After&lt;/b&gt; tab.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cancel&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Closes the window without changing the image.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Undo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Undoes the last step.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Redo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Repeats the step that was undone.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Batch Processing&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Processes a number of files with the same settings.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Share&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Shares the result.</translation>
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
        <translation>There is no news to show.</translation>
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
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Notifications&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Shows the latest news about the program: new versions, tips and offers.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Interface Scale</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Interface Theme</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Initial Scale:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Fit to view</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Selection Mode</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>"Marching ants"</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Filled with color</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Hints Panel</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Under Settings Panel</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Under Image Window</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>History States</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Lock the Control Panel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>User Presets</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Delete all before import</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>If a preset name is already used:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Rename and add</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
</TS>
