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
    <message>
        <source>Plus</source>
        <translation>Adição</translation>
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
    <message>
        <source>%1 home page...</source>
        <translation>Página inicial do %1...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Novo...</translation>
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
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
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
        <translation>Instalação</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>Arraste este arquivo para a pasta Plugins do Photoshop ou do Photoshop Elements.</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>&amp;Não aplicar</translation>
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
        <translation>Deseja aplicar as alterações?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>Deseja aplicar as alterações a %1?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>Pergunta, aviso ou mensagem</translation>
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
        <translation>Reduzir zoom</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>Aumentar zoom</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>Ajustar imagem</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Navegador&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra a imagem inteira; o quadro marca a parte exibida na janela. Arraste o quadro para se mover pela imagem e altere a escala com o controle deslizante, os botões ou o campo de zoom.</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>Pincel do histórico</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>Ferramenta Mão</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>Ferramenta Zoom</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Carregar seleção</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>Carregar traços</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel do histórico&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinte com esta ferramenta sobre a imagem para restaurar a imagem original onde o efeito não é desejado. Clique com o botão direito na imagem para alterar o tamanho e a dureza do pincel.</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta Mão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arraste a imagem com esta ferramenta para movê-la na janela quando ela não couber inteira. Mantenha a barra de espaço pressionada para usá-la com outra ferramenta escolhida.</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta Zoom&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na imagem para aproximá-la; mantenha &lt;b&gt;Alt&lt;/b&gt; (&lt;b&gt;Option&lt;/b&gt; no Mac) pressionada e clique para afastá-la.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>Dureza</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>Densidade de dispersão</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>Opacidade de dispersão</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O diâmetro do pincel em pixels.</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dureza&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A nitidez da borda do pincel. Em valores baixos a borda é suave; em 100, nítida.</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A força com que um traço do pincel atua. Em 100 o pincel atua por completo.</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade de dispersão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A densidade com que o pincel espalha suas manchas.</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidade de dispersão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A opacidade das manchas espalhadas.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>O nome da predefinição não pode conter barras ('/' e '\').</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>Substituir esta predefinição?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>Excluir esta predefinição?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>Ainda não há resultado. Clique primeiro em Executar.</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>Ainda não há resultado. Clique primeiro em Executar.</translation>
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
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Com esta ferramenta você pode alterar o tamanho e a posição da seleção. </translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>Pincel de seleção</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>Balde de seleção</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>Transformar</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>Lápis azul</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel de seleção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Esta ferramenta serve para marcar as áreas às quais o efeito será aplicado. Conforme a exibição da seleção escolhida nas Preferências, a ferramenta desenha uma linha vermelha de borda nítida ou envolve a área selecionada com uma linha pontilhada "em movimento".</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para apagar áreas da seleção.</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Balde de seleção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A ferramenta preenche uma área contornada com o &lt;b&gt;Pincel de seleção&lt;/b&gt; (útil para selecionar áreas grandes). Se a área não foi contornada, a imagem inteira é selecionada. No "modo borracha", o balde apaga todas as seleções da imagem: clique com o botão esquerdo mantendo Ctrl pressionada no Windows ou Cmd no Mac.</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Com esta ferramenta você pode alterar o tamanho e a posição da seleção. </translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Lápis azul&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marca com uma linha azul o segundo tipo de área que o efeito trata de outra forma.</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Nenhuma imagem está aberta.</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>A imagem está sendo alterada; tente novamente em instantes.</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>O efeito é aplicado apenas em uma área selecionada! Marque as áreas do efeito com as ferramentas de seleção.</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>Desenhe linhas com a ferramenta Direção.</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>Erro ao salvar os dados em %1</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>Erro ao carregar de %1</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>Não é possível usar "%1" neste efeito.  
Escolha o efeito %2 para carregar este arquivo. </translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>O arquivo %1 é grande demais para ser uma seleção.</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>A seleção em %1 mede %2 x %3 pixels, grande demais para esta imagem.</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>Nenhuma camada selecionada</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>Mais de uma camada selecionada</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>A camada não está acessível</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>A camada não é uma camada de pixels</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>A camada está bloqueada</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>Os pixels da camada estão bloqueados</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>Não aplicável aos canais atuais</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>Não aplicável à máscara</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Cortinas de luz polar que se erguem das linhas desenhadas.</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Desenha relâmpagos brilhantes ao longo das linhas desenhadas ou escolhidas entre os exemplos.</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>Cobre a área pintada com uma camada de gelo iluminada, atravessada por cristais em agulha e em pena.</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>Nenhum traço de exclusão para salvar</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Controles de cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mova os controles ou digite valores para definir a cor componente por componente.</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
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
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>cópia</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Camada %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>Â</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>Nenhum acelerador gráfico 3D foi encontrado.
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>Não é possível inicializar o acelerador gráfico:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>A placa de vídeo &lt;%1&gt; não oferece os recursos necessários:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
Envie o arquivo de log "ZELTO.log" para nossa equipe de suporte.</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Modo de mesclagem</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>Mesclar se</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>Inverter cores</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>Mistura de cores</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Luminosidade</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>Manchas de brilho</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tamanho das manchas</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>Desfoque vertical</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>Uniformidade</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>Transição suave</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>Deformação</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>Modo de mesclagem</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Escolha as cores da aurora. A borda esquerda define as cores da parte de baixo do brilho; a direita, as da parte de cima.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverter cores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; A caixa inverte a ordem das cores.</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Modo de mesclagem&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Escolha como a imagem se mistura com o efeito.</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mistura de cores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera o grau de mistura das cores. Em valores baixos as cores ficam claramente separadas. Aumente-o para suavizar a transição e misturar as cores.</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Luminosidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro define a quantidade de tons claros.</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro regula a transparência da aurora e a visibilidade do fundo. Em 100 o brilho é opaco; em valores menores fica mais leve e fraco.</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Manchas de brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro ajusta a irregularidade do brilho em diferentes partes da faixa e acrescenta manchas claras e escuras. Em valores baixos o brilho parece mais uniforme.</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho das manchas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera o tamanho das áreas claras do brilho.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro estica as manchas de brilho na horizontal, formando uma faixa luminosa uniforme.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desfoque vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro estica as manchas de brilho na vertical.</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro define o tamanho vertical do brilho (em % da altura da imagem).</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro altera a uniformidade da estrutura da aurora. Em valores baixos a superfície é irregular; em valores altos o brilho parece mais suave.</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transição suave&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro ajusta a largura da zona de transição nas bordas do efeito. Quanto menor o valor, mais nítidas são as bordas.</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro acrescenta deslocamentos e distorções aleatórios à aurora. Aumentá-lo pode atenuar o brilho ou levá-lo para fora dos limites da imagem.</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>Cortinas de luz polar que se erguem das linhas desenhadas.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desenhe com a ferramenta uma ou mais linhas de base que definem a borda inferior da aurora.</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique com a ferramenta em qualquer parte de uma linha para removê-la.</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>Raio principal</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>Ramificações</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>Realce</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificação</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>Curvatura dos ramos</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>Distribuição</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersão</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>Conjunto de linhas</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Espessura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parâmetro controla a espessura de todas as linhas que formam o raio. Quanto maior o valor, mais grossas e brilhantes são as linhas. </translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O raio é desenhado como uma curva. Este parâmetro regula a curvatura da linha principal do raio. Quanto maior o valor, mais curvo fica o raio. </translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Para mudar a cor do raio, clique na amostra de cor e escolha outra cor na caixa &lt;b&gt;Selecionar cor&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Realce&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Se a caixa estiver desmarcada, o raio é desenhado apenas com a cor escolhida. Se estiver marcada, o raio se mistura às cores do fundo e fica mais claro, com um efeito bem luminoso. </translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parâmetro determina a ramificação do raio. Quanto maior o valor, mais ramos saem do raio principal. </translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura dos ramos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parâmetro regula o quanto os ramos do raio se dobram. Quanto maior o valor, mais curvas ficam as dobras que formam um ramo. </translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distribuição&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parâmetro controla a distribuição dos ramos do raio. Quanto maior o valor, mais longe os ramos se espalham e maior a área que ocupam. </translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Este parâmetro controla a intensidade do brilho. Quanto maior o valor, mais forte o brilho. Em 0 não há brilho. </translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Em valores baixos o brilho se concentra ao longo da linha principal. Quanto maior o valor, mais ele se espalha. Em valores altos o brilho tem menos contraste. </translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor do brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor e escolha uma cor na caixa &lt;b&gt;Selecionar cor&lt;/b&gt;. &lt;br&gt; Por padrão, a cor do brilho não é escolhida e é igual à cor do raio principal. Para redefinir a cor, clique com o botão direito na amostra.</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Realce&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Se a caixa estiver desmarcada, o brilho é desenhado apenas com a cor escolhida. Se estiver marcada, o brilho se mistura às cores do fundo e fica mais claro, com um efeito bem luminoso. </translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semente aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; É o número inicial do gerador aleatório que define a forma do raio.</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Conjunto de linhas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A lista oferece arranjos prontos de linhas de raios. Ao editar as linhas de um exemplo, a linha passa a se chamar &lt;b&gt;Personalizado&lt;/b&gt;; &lt;b&gt;Limpar tudo&lt;/b&gt; remove todas as linhas da imagem.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para desenhar as linhas sobre as quais os raios serão desenhados. Clique em qualquer ponto da imagem e, mantendo o botão pressionado, trace uma linha em qualquer direção. </translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para apagar partes indesejadas dos raios. São apagadas todas as linhas cujo ponto inicial esteja na zona da ferramenta. Essa zona depende do tamanho da borracha, que pode ser alterado clicando com o botão direito na imagem e ajustando-o na janela que se abre. </translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>Desenha relâmpagos brilhantes ao longo das linhas desenhadas ou escolhidas entre os exemplos.</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>Preenchimento da forma</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>Cor do traço</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>Pontilhado</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>Alinhar à camada</translation>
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
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>Suavizar</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Padrões</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na amostra para escolher uma cor na caixa &lt;b&gt;Selecionar cor&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A direção do gradiente em graus.</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>Nebulosidade</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>Suavidade</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores aumentam os elementos das nuvens.</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nebulosidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores acumulam mais nuvens na mesma área.</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores tornam as nuvens mais densas e brilhantes.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores tornam as nuvens mais pálidas e deixam aparecer mais da imagem.</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores desfocam as bordas das nuvens, até virarem névoa.</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Limite&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Atua apenas na borda da máscara: no valor mínimo as nuvens terminam exatamente na borda; valores maiores puxam a borda das nuvens para dentro.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na amostra para escolher a cor das nuvens em uma caixa de seleção de cor.</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>Nuvens, bruma ou névoa dentro da área que você pinta.</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>Chamas</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>Desfoque</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>Distorção</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Chamas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define quantos componentes básicos (chamas) formam o fogo.</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define até onde o fogo se espalha dentro e além da área pintada e a largura de cada língua de fogo.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define a altura das línguas de fogo.</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define a nitidez dos contornos das línguas: valores mais altos suavizam as bordas e reforçam o brilho.</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Distorção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define o quanto as línguas são curvas e mutáveis.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Define quanto da imagem aparece através da chama.</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Altera a cor da chama pela linha de gradiente ou por um valor digitado.</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>Chamas que sobem da área que você pinta.</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Expansão</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Preenchimento</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificação</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Gelo</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Congelamento</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>Uniformidade</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Padrão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estes parâmetros decidem como a geada se forma.</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Expansão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Até onde o efeito se estende além da seleção.</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preenchimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A densidade do padrão dentro da seleção: valores mais altos dão cristais mais densos.</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos dão ramos mais numerosos, mais longos e mais complexos ao longo da seleção.</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Gelo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estes parâmetros mudam apenas a aparência do gelo, não a forma do padrão.</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Congelamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores baixos dão bordas de cristal finas e suaves; o máximo dá um gelo homogêneo, denso e sólido.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O mínimo torna o gelo opaco, valores mais altos deixam o fundo aparecer e 100% dá uma camada de gelo transparente.</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sombra&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Uma sombra ao longo das bordas do padrão para profundidade e nitidez: nenhuma em 0, contornos mais fortes em valores mais altos.</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Uniformidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos usam menos tons da cor do gelo.</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na placa de cor para escolher outra cor.</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>Cristais de geada que crescem sobre a área pintada e um pouco além dela.</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>Inverter cores</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>Arco de neblina</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>Tamanho do ruído</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>Intensidade do ruído</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>Coloração</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; O parâmetro afeta o tamanho do arco.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Afeta a opacidade do arco-íris em relação ao fundo. Quanto maior o valor, mais pálido o arco-íris aparece.</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Inverter cores&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Com a caixa marcada, a ordem das cores do arco-íris é invertida.</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Arco de neblina&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; A caixa ativa um grupo de parâmetros usados para criar um arco-íris branco. Ele aparece quando gotículas de neblina, menores que as gotas de chuva, refletem a luz.</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho do ruído&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A textura da neblina é criada com ruído. Este parâmetro define o tamanho das manchas de ruído.</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade do ruído&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Ajusta a profundidade e a intensidade do ruído. Com o valor 0, nenhum ruído é aplicado.</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Coloração&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O parâmetro dá uma leve cor ao arco de neblina. Com o valor 0, o arco fica totalmente incolor (um arco-íris branco).</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>Um arco-íris ou um arco de neblina ao longo de um arco que você posiciona com três pontos.</translation>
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
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transformar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para mudar a forma, o tamanho e a posição do arco-íris.</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>Ferramenta de exclusão</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta de exclusão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; Com esta ferramenta você marca as áreas excluídas do efeito, que mantêm o estado inicial. Ela permite esconder partes do arco-íris, por exemplo para que um objeto pareça estar "na frente" dele.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para editar a área excluída.</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>Potência</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>Cor do sol</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>Cor do brilho</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>Cor de brilho adicional</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>Ativar raios</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>Direção aleatória</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Comprimento máx.</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raios</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Potência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Até onde o brilho chega em volta do sol.</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavização&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Suaviza a borda do disco solar.</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor do sol&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor para escolher a cor do disco solar.</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor do brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na amostra de cor para escolher a cor do brilho em volta do sol.</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor de brilho adicional&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mistura uma segunda cor no brilho externo; clique na amostra de cor para escolhê-la.</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ativar raios&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desenha raios em volta do sol.</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direção aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Afasta um pouco cada raio do espaçamento regular (com três raios ou mais).</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Número&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quantos raios o sol tem.</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Comprimento máx.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comprimento dos raios, medido a partir da borda do sol.</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A forma dos raios: valores maiores dão bordas mais nítidas.</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Largura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Largura dos raios em relação ao raio do sol.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores maiores tornam os raios mais fracos.</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>Um sol com brilho, halo e raios onde você o colocar.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>Ferramenta Mover</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta Mover&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arraste dentro do sol para movê-lo, na borda para redimensioná-lo, fora dele para girar os raios; clique duas vezes para colocar o sol em outro lugar.</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>Relevo</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>Comprimento máx.</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>Ramificação</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvatura</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>Agulhas</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>Penas</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Relevo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos tornam a superfície do gelo mais irregular, com um padrão mais nítido e profundo.</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Iluminação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O brilho da luz refletida pelo gelo: valores mais altos clareiam o padrão e o brilho.</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos dão brilhos mais fortes sobre a superfície irregular; o número e o tamanho dependem da iluminação.</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos mostram mais do fundo; valores mais baixos tornam o gelo opaco e a sua cor evidente.</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Clique na placa de cor para escolher a cor do gelo na caixa «Selecionar cor».</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos dão mais agulhas na área selecionada.</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Comprimento máx.&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;As agulhas têm comprimentos variados, mas nunca passam deste valor.</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramificação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos fazem as agulhas ramificar-se em mais ramos cristalinos.</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores baixos dão agulhas opacas, valores altos mostram mais do fundo; a 100% as agulhas ficam invisíveis.</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor das agulhas, escolhida na placa de cor.</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mais penas com valores altos, nenhuma com 0.</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Penas maiores com valores altos, nenhuma com 0.</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Espessura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mais ramos nas penas com valores altos, hastes finas com 0.</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Curvatura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Curvatura mais forte com valores altos, penas retas com 0.</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Com valores altos vê-se mais fundo através das penas; no máximo ficam invisíveis.</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor das penas, escolhida na placa de cor.</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>Estrelas</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>Nebulosas</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>Rastros</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>Meteoros</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>Cor base</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>Esmaecimento</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Cor aleatória</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>Raios</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>Tamanho mín. da estrela</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>Alongamento</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>Deformação</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor base&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor padrão de todos os objetos. Clique na placa de cor para escolher outra.</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Esmaecimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores altos reduzem gradualmente o brilho dos objetos em direção à parte inferior da seleção.</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor das estrelas. Sem cor escolhida usa-se a cor base; um clique direito limpa a placa.</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Em 0 todas as estrelas têm a cor definida; valores maiores dão cores mais variadas.</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estrelas maiores; os tamanhos variam abaixo do valor.</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mais estrelas na área selecionada.</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Raios&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Estrelas maiores que o tamanho mínimo recebem raios; as demais são pontos brilhantes.</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semente aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O número inicial do gerador aleatório que dispõe os objetos.</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor dos meteoros (estrelas cadentes), como para as estrelas.</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Como para as estrelas: cores mais variadas para os meteoros.</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comprimento e espessura dos meteoros, variáveis abaixo do valor.</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Alongamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Caudas de meteoros mais longas.</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mais meteoros na área selecionada.</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O ângulo de incidência dos meteoros.</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor dos rastros, como para as estrelas.</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Como para as estrelas: cores mais variadas para os rastros.</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Comprimento e espessura dos rastros, variáveis abaixo do valor.</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Alongamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Rastros mais longos.</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mais rastros na área selecionada.</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O ângulo dos rastros.</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor das nebulosas, como para as estrelas.</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Em 0 as nebulosas têm a cor definida; valores maiores variam algumas áreas.</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O número de áreas que formam a nebulosa.</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores baixos tornam a nebulosa mais transparente; altos, mais brilhante.</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Uma nebulosa maior e mais difusa.</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deformação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O quanto as áreas da nebulosa são distorcidas.</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>Estrelas, nebulosas, rastros e meteoros nas zonas pintadas.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>Zona de estrelas</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>Zona de nebulosa</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona de estrelas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Marca as áreas onde surgem estrelas, meteoros ou rastros. O tamanho muda-se na janela aberta com um clique direito na imagem.</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Zona de nebulosa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Seleciona as áreas onde a nebulosa se junta aos outros objetos. O tamanho muda-se com um clique direito na imagem.</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>Dispersão</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores baixos dão uma garoa esparsa com gotas afastadas; valores altos, uma parede de chuva.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Comprimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto as gotas são alongadas. As gotas variam de comprimento, mas nunca passam deste valor.</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Escala&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O tamanho das gotas em todas as direções, enquanto Comprimento muda apenas o seu comprimento.</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A direção das gotas que caem, que sugere vento: em 90 caem na vertical, abaixo de 90 inclinam-se com vento da direita, acima de 90 com vento da esquerda.</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto as gotas isoladas se desviam da direção definida por Ângulo. Em 0 todas caem no mesmo ângulo.</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Transparência&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Valores mais altos esmaecem as gotas e mostram mais da imagem através delas.</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>Chuva, neve ou granizo miúdo na área que você pinta.</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>Aplicar efeito</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>Adicionais</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pincel de neve</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>Flocos pequenos</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>Flocos médios</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>Flocos grandes</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>Ângulo</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semente aleatória</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>Névoa</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>Clarear</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>Coloração</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>Dessaturação</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>Revelar cores originais</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aplicar efeito&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Liga ou desliga a neve para comparar o resultado com a imagem original.</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O tamanho dos flocos que caem.</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quantos flocos caem. Quanto maior o valor, mais densa a nevasca.</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flocos pequenos&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidade dos flocos pequenos e distantes. Com 0 não são desenhados.</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flocos médios&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidade dos flocos médios. Com 0 não são desenhados.</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Flocos grandes&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Visibilidade dos flocos grandes e próximos. Com 0 não são desenhados.</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ângulo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A direção em que a neve cai.</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Semente aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Outra semente dá outra disposição de flocos com as mesmas configurações.</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Névoa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Adiciona uma bruma no alto da imagem e névoa em primeiro plano.</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Clarear&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto a bruma clareia a parte superior da imagem.</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Opacidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Opacidade da névoa em primeiro plano.</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A espessura da névoa em primeiro plano.</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dessaturação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Tira as cores da imagem, como num dia cinzento de inverno.</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Intensidade do tom azul frio.</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Revelar cores originais&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Traz de volta as cores originais da imagem perto da parte inferior.</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>Neve, bruma e névoa sobre toda a imagem, com um pincel que espalha flocos de neve.</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Flocos</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>Variações</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>Redefinir opções da ferramenta</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>Congelamento</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>Intensidade</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>Forma aleatória</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>Deslocamento do centro</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Bordas</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>Ramos laterais</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>Número de níveis</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>Variações de cor</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>Variações de tamanho</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>Variações de rotação</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>Variações de inclinação</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>Variações de desfoque</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>Variações de opacidade</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor com que o pincel pinta os flocos.</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O tamanho dos flocos que o pincel pinta.</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Rotação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O ângulo em que cada floco é girado.</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Congelamento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desenha os flocos como cristais de gelo em vez de flocos macios.</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Intensidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto o gelo cobre o esqueleto do floco.</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Suavização&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Suaviza as bordas dos cristais de gelo.</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Forma aleatória&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Dá a cada floco uma forma aleatória própria em vez da estrutura definida abaixo.</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deslocamento do centro&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A que distância do centro começam os ramos laterais.</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bordas&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desenha a borda do floco neste nível.</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ramos laterais&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desenha ramos laterais neste nível.</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Comprimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O comprimento dos ramos laterais em cada nível.</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Número de níveis&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quantos níveis de ramos o floco tem.</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Redefinir opções da ferramenta&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Volta todas as opções do pincel de neve aos valores padrão.</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia a cor de cada floco.</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de tamanho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia o tamanho de cada floco.</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de rotação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia a rotação de cada floco.</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de inclinação&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto cada floco é inclinado em relação ao observador.</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de desfoque&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto cada floco é desfocado ao acaso.</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Variações de opacidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto varia a opacidade de cada floco.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>Ferramenta de exclusão</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta de exclusão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinte as áreas que devem ficar sem neve.</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>Borracha</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Borracha&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Use esta ferramenta para editar a área excluída.</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>Pincel de neve</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Pincel de neve&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Pinta flocos de neve sobre o resultado ao longo do traço.</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>Densidade</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>Dispersão</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Profundidade</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>Ondulações</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>Deslocamento vertical</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>Deslocamento horizontal</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Ondas</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>Reflexo</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Densidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O número de ondas que formam a superfície. Mais ondas dão um mar mais agitado.</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Altura&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A altura das ondas: ondas mais altas quebram mais o reflexo.</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Comprimento&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A distância de uma crista de onda à seguinte.</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Direção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A direção principal das ondas, em graus.</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Dispersão&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Quanto a direção de cada onda pode diferir da direção principal.</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Profundidade&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A profundidade da água: água profunda mostra mais a sua cor e menos o fundo.</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ondulações&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A intensidade das finas ondulações sobre as ondas.</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Brilho&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;O brilho do reflexo da luz na água.</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deslocamento vertical&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Move o reflexo em direção ao horizonte ou ao observador.</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Deslocamento horizontal&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Move o reflexo para a esquerda ou para a direita.</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor da água. Clique na amostra para escolher outra cor.</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cor&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;A cor do reflexo. Clique na amostra para escolher outra cor.</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>Água com ondas e reflexos abaixo de um horizonte que você posiciona.</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>Ferramenta Horizonte</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ferramenta Horizonte&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Arraste na imagem para posicionar o horizonte: a água preenche a imagem abaixo da linha.</translation>
    </message>
</context>
</TS>
