<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Pasar</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Disolver</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Oscurecer</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Subexponer color</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Subexposición lineal</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Color más oscuro</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Trama</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Sobreexponer color</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Sobreexposición lineal</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Color más claro</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Superponer</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz fuerte</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luz lineal</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luz intensa</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luz focal</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mezcla definida</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusión</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Pasar&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Solo para grupos de capas: las capas del grupo se mezclan entre sí y con las capas inferiores como si no estuvieran agrupadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sin interacción: las capas se mezclan solo mediante la opacidad.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Disolver&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Actúa por debajo del 100 % de opacidad: al reducirla se ocultan píxeles aleatorios de la capa superior y se ve la inferior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Oscurecer&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Se muestra la más oscura de las dos capas; el blanco de la capa superior no tiene efecto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Multiplicar&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Oscurece: el blanco se vuelve transparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subexponer color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Oscurece la capa inferior aumentando el contraste; el blanco no tiene efecto. Más fuerte que Multiplicar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subexposición lineal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Subexponer color, pero más suave.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color más oscuro&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compara los píxeles de ambas capas y muestra el más oscuro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Aclarar&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Se muestra la más clara de las dos capas; el negro de la capa superior no tiene efecto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Trama&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aclara: el negro se vuelve transparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sobreexponer color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aclara la capa inferior reduciendo el contraste; el negro no tiene efecto. Más fuerte que Trama.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sobreexposición lineal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Sobreexponer color, pero más débil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color más claro&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compara los píxeles de ambas capas y muestra el más claro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Superponer&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Multiplicar o Trama, según el brillo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz suave&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aclara donde la capa superior es más clara que el gris al 50 % y oscurece donde es más oscura; el gris al 50 % no tiene efecto.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz fuerte&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Lo mismo con Multiplicar y Trama y más contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz lineal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta o reduce el brillo según el píxel superior sea más claro o más oscuro que el gris al 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz intensa&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta o reduce el contraste según el píxel superior sea más claro o más oscuro que el gris al 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz focal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sustituye los píxeles inferiores más oscuros o más claros según el píxel superior sea más claro o más oscuro que el gris al 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Mezcla definida&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Cada canal cuya suma es 255 o más pasa a 255 y los demás a 0: la imagen se posteriza a ocho colores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Diferencia&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Muestra la diferencia tonal: el blanco invierte, el negro no cambia nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Exclusión&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Diferencia, con menos contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Restar&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Resta los valores; los resultados negativos pasan a negro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dividir&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Divide la capa inferior entre la superior; una imagen dividida entre sí misma se vuelve blanca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Tono&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserva el brillo y la saturación de la capa inferior y toma el tono de la capa superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Saturación&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserva el brillo y el tono de la capa inferior y toma la saturación de la capa superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Color&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserva el brillo de la capa inferior y toma el tono y la saturación de la capa superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminosidad&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Conserva el tono y la saturación de la capa inferior y toma el brillo de la capa superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>Sumar</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecutar</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>a&amp;yuda...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>Acerca de ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Sitio web de ZELTO</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>Página de inicio de %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>pulgadas</translation>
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
        <translation>puntos</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>porcentaje</translation>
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
        <translation>Instalación</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>Arrastre este archivo a la carpeta Plugins de Photoshop o de Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;No aplicar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>¿Desea aplicar los cambios?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>¿Desea aplicar los cambios a %1?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Pregunta, advertencia o mensaje</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Ajustar imagen</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navegador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Muestra la imagen completa; el marco indica la parte visible en la ventana. Arrastre el marco para moverse por la imagen y cambie la escala con el deslizador, los botones o el campo de zoom.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Pincel de historia</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Herramienta Mano</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Herramienta Zoom</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Cargar selección</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Cargar trazos</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel de historia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinte con esta herramienta sobre la imagen para recuperar la imagen original donde no desee el efecto. Haga clic derecho en la imagen para cambiar el tamaño y la dureza del pincel.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta Mano&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arrastre la imagen con esta herramienta para moverla en la ventana cuando no cabe entera. Mantenga pulsada la barra espaciadora para usarla con otra herramienta elegida.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta Zoom&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la imagen para acercarla; mantenga pulsada &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Opción&lt;/b&gt; en Mac) y haga clic para alejarla.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Densidad de dispersión</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Opacidad de dispersión</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El diámetro del pincel en píxeles.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La nitidez del borde del pincel. Con valores bajos el borde es suave; con 100, nítido.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La fuerza con que actúa un trazo del pincel. Con 100 el pincel actúa por completo.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad de dispersión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La densidad con que el pincel dispersa sus manchas.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidad de dispersión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La opacidad de las manchas dispersas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>El nombre del preajuste no puede contener barras ('/' y '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>¿Sobrescribir este preajuste?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>¿Eliminar este preajuste?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Aún no hay resultado. Pulse primero Ejecutar.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Aún no hay resultado. Pulse primero Ejecutar.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con esta herramienta puede cambiar el tamaño y la posición de la selección. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Pincel de selección</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Bote de selección</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Lápiz azul</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel de selección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Esta herramienta sirve para marcar las zonas a las que se aplicará el efecto. Según cómo se muestre la selección en las Preferencias, la herramienta dibuja una línea roja de borde definido o rodea la zona seleccionada con una línea de puntos «en movimiento».</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para borrar zonas de la selección.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bote de selección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La herramienta rellena una zona rodeada con el &lt;b&gt;Pincel de selección&lt;/b&gt; (útil para seleccionar zonas grandes). Si la zona no se rodeó con el pincel, se selecciona toda la imagen. En «modo borrador», el bote borra todas las selecciones de la imagen: haga clic con el botón izquierdo mientras pulsa Ctrl en Windows o Cmd en Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con esta herramienta puede cambiar el tamaño y la posición de la selección. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lápiz azul&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marca con una línea azul el segundo tipo de zonas que el efecto trata de otra manera.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>No hay ninguna imagen abierta.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>La imagen se está modificando; inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>¡El efecto solo se aplica en una zona seleccionada! Marque las zonas del efecto con las herramientas de selección.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Dibuje líneas con la herramienta Dirección.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Error al guardar los datos en %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Error al cargar desde %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>No puede usar «%1» para este efecto.  
Elija el efecto %2 para cargar este archivo. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>El archivo %1 es demasiado grande para ser una selección.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>La selección de %1 mide %2 x %3 píxeles, demasiado grande para esta imagen.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Ninguna capa seleccionada</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Hay más de una capa seleccionada</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>No se puede acceder a la capa</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>La capa no es una capa de píxeles</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>La capa está bloqueada</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>Los píxeles de la capa están bloqueados</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>No aplicable a los canales actuales</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>No aplicable a la máscara</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Cortinas de luz polar que se elevan desde las líneas dibujadas.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Dibuja rayos luminosos a lo largo de las líneas dibujadas o elegidas entre los ejemplos.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Cubre la zona pintada con una capa de hielo iluminada, cruzada por cristales de agujas y plumas.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>No hay trazos de exclusión para guardar</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deslizadores de color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mueva los deslizadores o escriba valores para ajustar el color componente a componente.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Detener</translation>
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
        <translation>Capa %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>Á</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>No se ha encontrado ningún acelerador gráfico 3D.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>No se puede inicializar el acelerador gráfico:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>La tarjeta gráfica &lt;%1&gt; no admite las funciones necesarias:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Envíe el archivo de registro «ZELTO.log» a nuestro equipo de soporte.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Fusionar si</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Invertir colores</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Mezcla de colores</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Luminosidad</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Manchas de brillo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tamaño de manchas</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Desenfoque vertical</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Uniformidad</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Transición suave</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Modo de fusión</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Colores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elija los colores de la aurora. El borde izquierdo define los colores de la parte inferior del brillo; el derecho, los de la parte superior.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Invertir colores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La casilla invierte el orden de los colores.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Modo de fusión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Elija cómo se mezcla la imagen con el efecto.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mezcla de colores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro cambia el grado de mezcla de los colores. Con valores bajos los colores están claramente separados. Auméntelo para suavizar la transición y mezclar los colores.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro define la cantidad de tonos claros.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro regula la transparencia de la aurora y la visibilidad del fondo. Con 100 el brillo es opaco; con valores menores se vuelve más ligero y débil.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Manchas de brillo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro ajusta la irregularidad del brillo en distintas partes de la franja y añade manchas claras y oscuras. Con valores bajos el brillo parece más uniforme.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño de manchas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro cambia el tamaño de las zonas brillantes del resplandor.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desenfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro estira horizontalmente las manchas de brillo y forma una franja luminosa uniforme.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desenfoque vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro estira verticalmente las manchas de brillo.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro fija el tamaño vertical del brillo (en % de la altura de la imagen).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro cambia la uniformidad de la estructura de la aurora. Con valores bajos la superficie es irregular; con valores altos el brillo parece más suave.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transición suave&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro ajusta la anchura de la zona de transición en los bordes del efecto. Cuanto menor es el valor, más nítidos son los bordes.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro añade desplazamientos y distorsiones aleatorios a la aurora. Aumentarlo puede atenuar el brillo o llevarlo fuera de los límites de la imagen.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Cortinas de luz polar que se elevan desde las líneas dibujadas.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dirección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dibuje con la herramienta una o varias líneas base que marquen el borde inferior de la aurora.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic con la herramienta en cualquier parte de una línea para eliminarla.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Rayo principal</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Ramificaciones</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificación</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Curvatura de las ramas</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribución</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Juego de líneas</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Grosor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parámetro controla el grosor de todas las líneas que forman el rayo. Cuanto mayor es el valor, más gruesas y brillantes son las líneas. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El rayo se dibuja como una curva. Este parámetro regula la curvatura de la línea principal del rayo. Cuanto mayor es el valor, más curvado es el rayo. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Para cambiar el color del rayo, haga clic en la muestra de color y elija otro color en el cuadro &lt;b&gt;Seleccionar color&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Realce&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Si la casilla está desactivada, el rayo se dibuja solo con el color elegido. Si está activada, el rayo se mezcla con los colores del fondo y se vuelve más brillante, con un efecto muy luminoso. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parámetro determina la ramificación del rayo. Cuanto mayor es el valor, más ramas salen del rayo principal. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura de las ramas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parámetro regula cuánto se doblan las ramas del rayo. Cuanto mayor es el valor, más curvados son los quiebros que forman una rama. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distribución&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parámetro controla la distribución de las ramas del rayo. Cuanto mayor es el valor, más lejos se reparten las ramas y mayor es la zona que ocupan. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parámetro controla la intensidad del brillo. Cuanto mayor es el valor, más intenso es el brillo. Con 0 no hay brillo. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Con valores bajos el brillo se concentra a lo largo de la línea principal. Cuanto mayor es el valor, más se extiende. Con valores altos el brillo tiene menos contraste. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color del brillo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color y elija un color en el cuadro &lt;b&gt;Seleccionar color&lt;/b&gt;. &lt;br&gt; De forma predeterminada no hay color de brillo elegido y se usa el color del rayo principal. Para restablecer el color, haga clic derecho en la muestra.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Realce&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Si la casilla está desactivada, el brillo se dibuja solo con el color elegido. Si está activada, el brillo se mezcla con los colores del fondo y se vuelve más intenso, con un efecto muy luminoso. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semilla aleatoria&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Es el número inicial del generador aleatorio que define la forma del rayo.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Juego de líneas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La lista ofrece disposiciones de líneas de rayos ya preparadas. Al editar las líneas de un ejemplo, la fila pasa a llamarse &lt;b&gt;Personalizado&lt;/b&gt;; &lt;b&gt;Borrar todo&lt;/b&gt; elimina todas las líneas de la imagen.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dirección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para dibujar las líneas sobre las que se dibujarán los rayos. Haga clic en cualquier punto de la imagen y, sin soltar el botón, trace una línea en cualquier dirección. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para eliminar partes no deseadas de los rayos. Se borran todas las líneas cuyo punto inicial esté dentro de la zona de la herramienta. Esa zona depende del tamaño del borrador, que puede cambiar haciendo clic derecho en la imagen y ajustándolo en la ventana emergente. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Dibuja rayos luminosos a lo largo de las líneas dibujadas o elegidas entre los ejemplos.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Relleno de forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Color del trazo</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Alinear con capa</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra para elegir un color en el cuadro &lt;b&gt;Seleccionar color&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dirección del degradado en grados.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Suavidad</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores más altos agrandan los elementos de las nubes.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nubosidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores más altos acumulan más nubes en la misma zona.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores más altos hacen las nubes más densas y brillantes.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores más altos hacen las nubes más pálidas y dejan ver más la imagen.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores más altos desenfocan los bordes de las nubes, hasta convertirlas en niebla.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Límite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Solo actúa en el borde de la máscara: con el valor mínimo las nubes terminan justo en el borde; los valores más altos desplazan el borde de las nubes hacia dentro.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra para elegir el color de las nubes en un cuadro de selección de color.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Nubes, bruma o niebla dentro de la zona que pinte.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Llamas</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Desenfoque</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorsión</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Llamas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define cuántos componentes básicos (llamas) forman el fuego.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anchura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define hasta dónde se extiende el fuego dentro y fuera del área pintada y el ancho de cada lengua de fuego.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define la altura de las lenguas de fuego.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desenfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define la nitidez de los contornos de las lenguas: los valores más altos suavizan los bordes y refuerzan el brillo.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distorsión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define cuán curvadas y cambiantes son las lenguas.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define cuánto de la imagen se ve a través de la llama.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cambia el color de la llama con la línea de degradado o con un valor escrito.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Llamas que se elevan desde el área que pinta.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Expansión</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificación</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Hielo</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelación</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformidad</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Patrón&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estos parámetros deciden cómo se forma la escarcha.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Expansión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Hasta dónde se extiende el efecto más allá de la selección.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relleno&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La densidad del patrón dentro de la selección: valores más altos dan cristales más densos.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores más altos dan ramas más numerosas, más largas y más complejas a lo largo de la selección.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Hielo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estos parámetros solo cambian el aspecto del hielo, no la forma del patrón.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Congelación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores bajos dan bordes de cristal finos y suaves; el máximo da un hielo homogéneo, denso y sólido.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El mínimo hace el hielo opaco, valores más altos dejan ver el fondo y el 100 % da una capa de hielo transparente.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sombra&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Una sombra a lo largo de los bordes del patrón para dar profundidad y nitidez: ninguna en 0, contornos más marcados con valores más altos.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores más altos usan menos tonos del color del hielo.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la placa de color para elegir otro color.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Cristales de escarcha que crecen sobre la zona pintada y un poco más allá.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Invertir colores</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Arco de niebla</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Tamaño del ruido</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Intensidad del ruido</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Coloración</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anchura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; El parámetro influye en el tamaño del arco.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Afecta a la opacidad del arco iris respecto al fondo. Cuanto mayor es el valor, más pálido aparece el arco iris.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Invertir colores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con la casilla activada, el orden de los colores del arco iris se invierte.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Arco de niebla&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; La casilla activa un grupo de parámetros para crear un arco iris blanco. Aparece cuando las gotitas de niebla, más pequeñas que las gotas de lluvia, reflejan la luz.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño del ruido&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La textura de la niebla se crea añadiendo ruido. Este parámetro define el tamaño de las manchas de ruido.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad del ruido&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ajusta la profundidad e intensidad del ruido. Con el valor 0 no se aplica ruido.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Coloración&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El parámetro añade un ligero color al arco de niebla. Con el valor 0 el arco es totalmente incoloro (un arco iris blanco).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Un arco iris o un arco de niebla a lo largo de un arco que usted coloca con tres puntos.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para cambiar la forma, el tamaño y la posición del arco iris.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Herramienta de exclusión</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta de exclusión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Con esta herramienta se marcan las zonas que quedan fuera del efecto y conservan su estado inicial. Permite ocultar partes del arco iris, por ejemplo para que un objeto parezca estar "delante" de él.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para editar la zona excluida.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Potencia</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Color del sol</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Color de resplandor adicional</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Activar rayos</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Dirección aleatoria</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Longitud máx.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Potencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Hasta dónde llega el resplandor alrededor del sol.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavizado&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Suaviza el borde del disco solar.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color del sol&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color para elegir el color del disco solar.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color del resplandor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la muestra de color para elegir el color del resplandor alrededor del sol.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color de resplandor adicional&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mezcla un segundo color en el resplandor exterior; haga clic en la muestra de color para elegirlo.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Activar rayos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dibuja rayos alrededor del sol.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dirección aleatoria&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aparta un poco cada rayo del espaciado regular (con tres rayos o más).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Número&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuántos rayos tiene el sol.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longitud máx.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longitud de los rayos, medida desde el borde del sol.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La forma de los rayos: valores más altos dan bordes más nítidos.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Anchura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Anchura de los rayos en relación con el radio del sol.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores más altos hacen los rayos más tenues.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Un sol con resplandor, halo y rayos donde usted lo coloque.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Herramienta Mover</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta Mover&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arrastre dentro del sol para moverlo, en su borde para cambiar su tamaño, fuera de él para girar sus rayos; haga doble clic para poner el sol en otro lugar.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Relieve</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Destellos</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Longitud máx.</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificación</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Grosor</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Agujas</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Plumas</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relieve&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos hacen la superficie del hielo más irregular, con un dibujo más nítido y profundo.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Iluminación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El brillo de la luz que refleja el hielo: los valores altos aclaran el dibujo y los destellos.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Destellos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos dan destellos más vivos sobre la superficie irregular; su número y tamaño dependen de la iluminación.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos dejan ver más el fondo; los bajos hacen el hielo opaco y su color evidente.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Haga clic en la placa de color para elegir el color del hielo en el diálogo «Seleccionar color».</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos dan más agujas en la zona seleccionada.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longitud máx.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Las agujas tienen longitudes distintas, pero nunca superan este valor.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos hacen que las agujas se dividan en más ramas cristalinas.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores bajos dan agujas opacas, los altos dejan ver más el fondo; al 100 % las agujas son invisibles.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de las agujas, elegido en la placa de color.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Más plumas con valores altos, ninguna con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Plumas más grandes con valores altos, ninguna con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Grosor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Más ramas en las plumas con valores altos, varillas finas con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Curvatura más fuerte con valores altos, plumas rectas con 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Con valores altos se ve más fondo a través de las plumas; en el máximo son invisibles.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de las plumas, elegido en la placa de color.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Estrellas</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nebulosas</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Estelas</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteoros</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Color base</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Atenuación</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Color aleatorio</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Rayos</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Tamaño mín. de estrella</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Alargamiento</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Deformación</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color base&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color predeterminado de todos los objetos. Haga clic en la placa de color para elegir otro.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Atenuación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos reducen poco a poco el brillo de los objetos hacia la parte inferior de la selección.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de las estrellas. Sin color elegido se usa el color base; un clic derecho vacía la placa.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color aleatorio&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;En 0 todas las estrellas tienen el color elegido; valores mayores dan colores más variados.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estrellas más grandes; los tamaños varían por debajo del valor.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Más estrellas en el área seleccionada.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rayos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Las estrellas mayores que el tamaño mínimo reciben rayos; las demás son puntos brillantes.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semilla aleatoria&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El número inicial del generador aleatorio que coloca los objetos.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de los meteoros (estrellas fugaces), como para las estrellas.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color aleatorio&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Como para las estrellas: colores más variados para los meteoros.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longitud y grosor de los meteoros, variables bajo el valor.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Alargamiento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Colas de meteoros más largas.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Más meteoros en el área seleccionada.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El ángulo de incidencia de los meteoros.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de las estelas, como para las estrellas.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color aleatorio&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Como para las estrellas: colores más variados para las estelas.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Longitud y grosor de las estelas, variables bajo el valor.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Alargamiento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estelas más largas.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Más estelas en el área seleccionada.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El ángulo de las estelas.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color de las nebulosas, como para las estrellas.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color aleatorio&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;En 0 las nebulosas tienen el color elegido; valores mayores varían algunas zonas.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El número de zonas que forman la nebulosa.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brillo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores bajos hacen la nebulosa más transparente; altos, más brillante.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Una nebulosa más grande y difusa.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto se distorsionan las zonas de la nebulosa.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Estrellas, nebulosas, estelas y meteoros en las zonas pintadas.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Zona de estrellas</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Zona de nebulosa</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona de estrellas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marca las zonas donde aparecen estrellas, meteoros o estelas. El tamaño se cambia en la ventana que abre un clic derecho en la imagen.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona de nebulosa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Selecciona las zonas donde la nebulosa se añade a los demás objetos. El tamaño se cambia con un clic derecho en la imagen.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores bajos dan una llovizna escasa con gotas muy separadas; los altos, una cortina de lluvia.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longitud&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto se alargan las gotas. Las gotas varían de longitud, pero nunca superan este valor.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El tamaño de las gotas en todas las direcciones, mientras que Longitud solo cambia su largo.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dirección de las gotas al caer, que sugiere viento: con 90 caen en vertical, por debajo de 90 se inclinan con viento de la derecha y por encima de 90 con viento de la izquierda.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto se desvían las gotas sueltas de la dirección fijada por Ángulo. Con 0 todas caen con el mismo ángulo.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparencia&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Los valores altos atenúan las gotas y dejan ver más de la imagen a través de ellas.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Lluvia, nieve o aguanieve en la zona que pinta.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Aplicar efecto</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Adicionales</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pincel de nieve</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Copos pequeños</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Copos medianos</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Copos grandes</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Ángulo</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Aclarar</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Coloración</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Desaturación</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Mostrar colores originales</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aplicar efecto&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Activa o desactiva la nieve para comparar el resultado con la imagen original.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El tamaño de los copos que caen.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuántos copos caen. Cuanto mayor es el valor, más intensa es la nevada.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Copos pequeños&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidad de los copos pequeños y lejanos. Con 0 no se dibujan.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Copos medianos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidad de los copos medianos. Con 0 no se dibujan.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Copos grandes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidad de los copos grandes y cercanos. Con 0 no se dibujan.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ángulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dirección en la que cae la nieve.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semilla aleatoria&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Otra semilla da otra disposición de copos con los mismos ajustes.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Niebla&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Añade una bruma en la parte superior de la imagen y niebla en primer plano.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aclarar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto aclara la bruma la parte superior de la imagen.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opacidad de la niebla en primer plano.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Lo espesa que es la niebla en primer plano.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desaturación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quita color a la imagen, como en un día gris de invierno.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Intensidad del tono azul frío.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mostrar colores originales&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Devuelve los colores propios de la imagen cerca de la parte inferior.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Nevada, bruma y niebla sobre toda la imagen, con un pincel que esparce copos de nieve.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Copos</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variaciones</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Restablecer opciones de la herramienta</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Congelación</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensidad</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Forma aleatoria</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Desplazamiento del centro</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Ramas laterales</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Número de niveles</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Variaciones de color</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Variaciones de tamaño</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Variaciones de rotación</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Variaciones de inclinación</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Variaciones de desenfoque</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Variaciones de opacidad</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color con el que el pincel pinta sus copos.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El tamaño de los copos que pinta el pincel.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El ángulo en que se gira cada copo.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Congelación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dibuja los copos como cristales de hielo en lugar de copos suaves.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Con qué intensidad el hielo cubre el esqueleto del copo.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavizado&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Suaviza los bordes de los cristales de hielo.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Forma aleatoria&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Da a cada copo su propia forma aleatoria en lugar de la estructura indicada abajo.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desplazamiento del centro&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A qué distancia del centro empiezan las ramas laterales.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bordes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dibuja el borde del copo en este nivel.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramas laterales&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dibuja ramas laterales en este nivel.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longitud&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La longitud de las ramas laterales en cada nivel.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Número de niveles&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuántos niveles de ramas tiene el copo.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Restablecer opciones de la herramienta&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Devuelve todas las opciones del pincel de nieve a sus valores predeterminados.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto varía el color de cada copo.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de tamaño&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto varía el tamaño de cada copo.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de rotación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto varía el giro de cada copo.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de inclinación&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto se inclina cada copo respecto al observador.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de desenfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto se desenfoca cada copo al azar.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variaciones de opacidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto varía la opacidad de cada copo.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Herramienta de exclusión</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta de exclusión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinte las zonas que deben quedar sin nieve.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borrador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta herramienta para editar la zona excluida.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pincel de nieve</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel de nieve&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinta copos de nieve sobre el resultado a lo largo del trazo.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersión</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidad</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Ondulaciones</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Olas</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Destello</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El número de olas que forman la superficie. Más olas dan un mar más agitado.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La altura de las olas: las olas más altas rompen más el reflejo.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Longitud&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La distancia de una cresta de ola a la siguiente.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dirección&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La dirección principal de las olas, en grados.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersión&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cuánto puede diferir la dirección de cada ola de la dirección principal.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Profundidad&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La profundidad del agua: el agua profunda muestra más su color y menos el fondo.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ondulaciones&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;La intensidad de las finas ondulaciones sobre las olas.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brillo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El brillo del destello de la luz sobre el agua.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desplazamiento vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mueve el destello hacia el horizonte o hacia el observador.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desplazamiento horizontal&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mueve el destello a la izquierda o a la derecha.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color del agua. Haga clic en la muestra para elegir otro color.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Color&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;El color del destello. Haga clic en la muestra para elegir otro color.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Agua con olas y reflejos bajo un horizonte que usted coloca.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Herramienta Horizonte</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Herramienta Horizonte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arrastre en la imagen para colocar el horizonte: el agua llena la imagen bajo la línea.</translation>
    </message>
</context>
</TS>
