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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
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
        <translation>Instalación</translation>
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
