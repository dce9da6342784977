<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>No hay vista previa para este modo de imagen</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>¿Interrumpir el procesamiento de la imagen?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Error al cargar los datos de imagen desde la aplicación anfitriona</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Error al guardar los datos de imagen en la aplicación anfitriona</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
La imagen es demasiado grande. Use una imagen más pequeña
o reduzca el valor de «Estados de historia».</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bienvenido&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Coloque el ratón sobre un botón, una herramienta o un parámetro para leer aquí lo que hace. Si el efecto lo pide, marque en la imagen con sus herramientas dónde debe actuar, elija los ajustes a la derecha y pulse &lt;b&gt;Ejecutar&lt;/b&gt; para ver el resultado. Pulse &lt;b&gt;Aplicar&lt;/b&gt; para pasar el resultado a la imagen.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nueva imagen</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar preajustes</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar preajustes</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Cargar selección</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Mostrar trazos</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Ejecución automática</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Efecto:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preajustes</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Cargar selección</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Guardar selección</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Preajuste de Verdaline</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Rayo</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Nubes</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Escarcha</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Hielo</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arco iris</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreal</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Cielo nocturno</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nueva imagen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Crea una imagen nueva para probar el efecto.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Importar preajustes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carga preajustes de un archivo guardado anteriormente y los añade a la lista del efecto actual.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Exportar preajustes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Guarda sus preajustes del efecto actual en un archivo, para conservarlos o usarlos en otro ordenador.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cargar selección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carga desde un archivo líneas o una selección guardadas anteriormente y las coloca sobre la imagen.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Guardar selección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Guarda en un archivo las líneas o la selección dibujadas en la imagen, para volver a usarlas más tarde.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mostrar trazos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Muestra u oculta las líneas y la selección dibujadas en la imagen. Se conservan en ambos casos.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Imagen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Trabaje en la imagen con la herramienta elegida a la izquierda. La pestaña &lt;b&gt;Antes&lt;/b&gt; muestra la imagen original y la pestaña &lt;b&gt;Después&lt;/b&gt; el resultado; sin herramienta elegida, mantenga pulsado el botón del ratón sobre la imagen para compararlas.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Efecto&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elija el efecto que se aplicará a la imagen. Cada efecto conserva sus propios ajustes y preajustes.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preajustes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elija un preajuste incluido o uno propio. Para guardar los ajustes actuales como un preajuste nuevo, escriba un nombre en el campo y pulse &lt;b&gt;Guardar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Guardar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Guarda los ajustes actuales como preajuste con el nombre que aparece en el campo de preajustes.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Eliminar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elimina el preajuste propio elegido. Los preajustes incluidos con el programa no se pueden eliminar.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Restablecer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Devuelve los parámetros a los valores del preajuste elegido.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Cargar imagen desde archivo</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Guardar la imagen resultante en un archivo</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Imprimir la imagen resultante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Aplicar el resultado a la imagen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Cancelar el resultado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Procesamiento por lotes</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cargar imagen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre un archivo de imagen para trabajar con él.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Guardar imagen&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Guarda el resultado en un archivo de imagen.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Imprimir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imprime el resultado.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ayuda&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre la guía del usuario del programa en el navegador.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Acerca del programa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Muestra la versión del programa e información sobre él.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aplicar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aplica el resultado a la imagen y cierra la ventana.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preferencias&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre las preferencias: idioma, escala y tema de la interfaz, zoom inicial, número de estados de historia, forma de mostrar la selección y lugar de las sugerencias.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ejecutar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Procesa la imagen con los ajustes actuales y muestra el resultado en la pestaña &lt;b&gt;Después&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cancelar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cierra la ventana sin cambiar la imagen.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deshacer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Deshace el último paso.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rehacer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Rehace el paso deshecho.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Procesamiento por lotes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Procesa varios archivos con los mismos ajustes.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Compartir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comparte el resultado.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>No hay noticias para mostrar.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificaciones</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Notificaciones&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Muestra las últimas noticias del programa: nuevas versiones, consejos y ofertas.</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala de la interfaz</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema de la interfaz</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Zoom inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Modo de selección</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>«Hormigas en marcha»</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Rellena de color</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Panel de sugerencias</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Bajo el panel de ajustes</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Bajo la ventana de imagen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>Estados de historia</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Bloquear el panel de control</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Preajustes del usuario</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Eliminar todo antes de importar</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Si el nombre del preajuste ya existe:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Renombrar y añadir</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
</TS>
