<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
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
        <translation>Sem imagem</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>Sem pré-visualização para este modo de imagem</translation>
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
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>Interromper o processamento da imagem?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>Erro ao carregar os dados da imagem do aplicativo anfitrião</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>Erro ao salvar os dados da imagem no aplicativo anfitrião</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Erro desconhecido</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
A imagem é grande demais. Use uma imagem menor
ou diminua o valor de 'Estados do histórico'.</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navegador</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Bem-vindo&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Passe o mouse sobre um botão, uma ferramenta ou um parâmetro para ler aqui o que ele faz. Se o efeito pedir, marque na imagem com as ferramentas dele onde ele deve atuar, escolha as configurações à direita e clique em &lt;b&gt;Executar&lt;/b&gt; para ver o resultado. Clique em &lt;b&gt;Aplicar&lt;/b&gt; para passar o resultado para a imagem.</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>Nova imagem</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>Importar predefinições</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>Exportar predefinições</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>Carregar seleção</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>Salvar seleção</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>Mostrar traços</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Depois</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>Execução automática</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>Efeito:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>Carregar seleção</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>Salvar seleção</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>Seleção</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Predefinição do Verdaline</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Chuva</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Água</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>Relâmpago</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>Nuvens</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Geada</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fogo</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Gelo</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>Arco-íris</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora boreal</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>Céu noturno</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Nova imagem&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Cria uma nova imagem para experimentar o efeito.</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Importar predefinições&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carrega predefinições de um arquivo salvo anteriormente e as adiciona à lista do efeito atual.</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Exportar predefinições&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva suas predefinições do efeito atual em um arquivo, para guardá-las ou usá-las em outro computador.</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Carregar seleção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Carrega de um arquivo linhas ou uma seleção salvas anteriormente e as coloca na imagem.</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salvar seleção&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva em um arquivo as linhas ou a seleção desenhadas na imagem, para usá-las novamente mais tarde.</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Mostrar traços&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra ou oculta as linhas e a seleção desenhadas na imagem. Elas são mantidas em ambos os casos.</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Imagem&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Trabalhe na imagem com a ferramenta escolhida à esquerda. A aba &lt;b&gt;Antes&lt;/b&gt; mostra a imagem original e a aba &lt;b&gt;Depois&lt;/b&gt; o resultado; sem ferramenta escolhida, mantenha o botão do mouse pressionado sobre a imagem para compará-las.</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Efeito&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Escolha o efeito a aplicar à imagem. Cada efeito mantém suas próprias configurações e predefinições.</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Predefinições&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Escolha uma predefinição pronta ou uma das suas. Para salvar as configurações atuais como nova predefinição, digite um nome no campo e clique em &lt;b&gt;Salvar&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salvar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva as configurações atuais como predefinição com o nome mostrado no campo de predefinições.</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Excluir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Exclui a predefinição própria escolhida. As predefinições que vêm com o programa não podem ser excluídas.</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Redefinir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Retorna os parâmetros aos valores da predefinição escolhida.</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>Carregar imagem de arquivo</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>Salvar a imagem resultante em arquivo</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>Imprimir a imagem resultante</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>Sobre o programa</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>Aplicar o resultado à imagem</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Executar</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>Cancelar o resultado</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>Processamento em lote</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Carregar imagem&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre um arquivo de imagem para trabalhar.</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Salvar imagem&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Salva o resultado em um arquivo de imagem.</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Imprimir&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Imprime o resultado.</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Ajuda&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre o guia do usuário do programa no navegador.</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Sobre o programa&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra a versão do programa e informações sobre ele.</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Aplicar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Aplica o resultado à imagem e fecha a janela.</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Preferências&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Abre as preferências: idioma, escala e tema da interface, zoom inicial, número de estados do histórico, exibição da seleção e posição das dicas.</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Executar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Processa a imagem com as configurações atuais e mostra o resultado na aba &lt;b&gt;Depois&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Cancelar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Fecha a janela sem alterar a imagem.</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Desfazer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Desfaz o último passo.</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Refazer&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Refaz o passo desfeito.</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Processamento em lote&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Processa vários arquivos com as mesmas configurações.</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Compartilhar&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Compartilha o resultado.</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>Não há notícias para mostrar.</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>Notificações</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;Notificações&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;Mostra as últimas notícias sobre o programa: novas versões, dicas e ofertas.</translation>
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
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>Escala da interface</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>Tema da interface</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>Zoom inicial:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>Modo de seleção</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>"Formigas marchando"</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>Preenchida com cor</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>Painel de dicas</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>Abaixo do painel de configurações</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>Abaixo da janela da imagem</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>Estados do histórico</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>Travar o painel de controle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>Predefinições do usuário</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>Excluir tudo antes de importar</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>Se o nome da predefinição já existir:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>Renomear e adicionar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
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
