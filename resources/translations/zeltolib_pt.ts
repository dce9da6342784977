<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Passagem</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Dissolver</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Escurecer</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Superexposição de cores</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>Superexposição linear</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>Cor mais escura</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Divisão</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Subexposição de cores</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Subexposição linear</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>Cor mais clara</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Sobrepor</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Luz suave</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Luz direta</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>Luz linear</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>Luz brilhante</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>Luz do ponto</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>Mistura sólida</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferença</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Exclusão</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtrair</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Passagem&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Apenas para grupos de camadas: as camadas do grupo mesclam-se entre si e com as camadas abaixo como se não estivessem agrupadas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Normal&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Sem interação: as camadas mesclam-se apenas pela opacidade.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dissolver&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Atua abaixo de 100 % de opacidade: reduzi-la oculta pixels aleatórios da camada superior e mostra ali a camada inferior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Escurecer&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aparece a mais escura das duas camadas; o branco da camada superior não tem efeito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Multiplicação&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Escurece: o branco torna-se transparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Superexposição de cores&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Escurece a camada inferior aumentando o contraste; o branco não tem efeito. Mais forte que Multiplicação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Superexposição linear&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Superexposição de cores, porém mais suave.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Cor mais escura&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compara os pixels das duas camadas e mostra o mais escuro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Clarear&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aparece a mais clara das duas camadas; o preto da camada superior não tem efeito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Divisão&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Clareia: o preto torna-se transparente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subexposição de cores&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Clareia a camada inferior reduzindo o contraste; o preto não tem efeito. Mais forte que Divisão.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subexposição linear&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Subexposição de cores, porém mais fraco.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Cor mais clara&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Compara os pixels das duas camadas e mostra o mais claro.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Sobrepor&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Multiplicação ou Divisão, conforme o brilho.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz suave&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Clareia onde a camada superior é mais clara que o cinza 50 % e escurece onde é mais escura; o cinza 50 % não tem efeito.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz direta&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;O mesmo com Multiplicação e Divisão e mais contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz linear&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta ou reduz o brilho conforme o pixel superior seja mais claro ou mais escuro que o cinza 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz brilhante&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Aumenta ou reduz o contraste conforme o pixel superior seja mais claro ou mais escuro que o cinza 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luz do ponto&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Substitui os pixels inferiores mais escuros ou mais claros conforme o pixel superior seja mais claro ou mais escuro que o cinza 50 %.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Mistura sólida&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Cada canal cuja soma é 255 ou mais torna-se 255, os demais 0: a imagem é posterizada em oito cores.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Diferença&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mostra a diferença tonal: o branco inverte, o preto não altera nada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Exclusão&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Como Diferença, com menos contraste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Subtrair&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Subtrai os valores; resultados negativos tornam-se pretos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Dividir&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Divide a camada inferior pela superior; uma imagem dividida por si mesma fica branca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Matiz&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantém o brilho e a saturação da camada inferior e usa o matiz da camada superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Saturação&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantém o brilho e o matiz da camada inferior e usa a saturação da camada superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Cor&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantém o brilho da camada inferior e usa o matiz e a saturação da camada superior.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;Luminosidade&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;Mantém o matiz e a saturação da camada inferior e usa o brilho da camada superior.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>aj&amp;uda...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>Sobre a ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>Site da ZELTO</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>píxeis</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>polegadas</translation>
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
        <translation>pontos</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>paicas</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>percentagem</translation>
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
        <translation>Instalação</translation>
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
