<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>Zelto::Window::PluginUI</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>画像がありません</translation>
    </message>
    <message>
        <source>No preview for this image mode</source>
        <translation>この画像モードではプレビューできません</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
</context>
<context>
    <name>PluginUI</name>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Interrupt image processing?</source>
        <translation>画像処理を中断しますか?</translation>
    </message>
    <message>
        <source>Error loading image data from host application</source>
        <translation>ホストアプリケーションから画像データを読み込めませんでした</translation>
    </message>
    <message>
        <source>Error saving image data back to host application</source>
        <translation>ホストアプリケーションへ画像データを書き戻せませんでした</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>不明なエラー</translation>
    </message>
    <message>
        <source>
The image is too large,
Or decrease the value of 'History States'.</source>
        <translation>
画像が大きすぎます。小さい画像を使うか、
「ヒストリー数」の値を小さくしてください。</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>startTEXT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ようこそ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ボタン、ツール、パラメーターの上にマウスを置くと、その説明がここに表示されます。効果が必要とする場合は、そのツールで画像上に効果をかける場所を示し、右側で設定を選んで&lt;b&gt;実行&lt;/b&gt;を押すと結果が表示されます。&lt;b&gt;適用&lt;/b&gt;を押すと結果が画像に反映されます。</translation>
    </message>
</context>
<context>
    <name>PluginUIClass</name>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>New image</source>
        <translation>新規画像</translation>
    </message>
    <message>
        <source>Import presets</source>
        <comment>TOOLTIP</comment>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>Export presets</source>
        <comment>TOOLTIP</comment>
        <translation>プリセットの書き出し</translation>
    </message>
    <message>
        <source>Import presets</source>
        <translation>プリセットの読み込み</translation>
    </message>
    <message>
        <source>Export presets</source>
        <translation>プリセットの書き出し</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>選択範囲の読み込み</translation>
    </message>
    <message>
        <source>Save selection</source>
        <translation>選択範囲の保存</translation>
    </message>
    <message>
        <source>Show Stroke</source>
        <translation>ストロークを表示</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>処理前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>処理後</translation>
    </message>
    <message>
        <source>Autorun mode</source>
        <translation>自動実行</translation>
    </message>
    <message>
        <source>Effect:</source>
        <translation>効果:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Import Strokes</source>
        <translation>選択範囲の読み込み</translation>
    </message>
    <message>
        <source>Export Strokes</source>
        <translation>選択範囲の保存</translation>
    </message>
    <message>
        <source>Strokes</source>
        <translation>選択範囲</translation>
    </message>
    <message>
        <source>Verdaline preset</source>
        <translation>Verdaline プリセット</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>雨</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Lightning</source>
        <translation>稲妻</translation>
    </message>
    <message>
        <source>Cumulus</source>
        <translation>雲</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>霜</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>炎</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>氷</translation>
    </message>
    <message>
        <source>Rainbow</source>
        <translation>虹</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>オーロラ</translation>
    </message>
    <message>
        <source>NightSky</source>
        <translation>夜空</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>BTN_CREATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;新規画像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果を試すための新しい画像を作成します。</translation>
    </message>
    <message>
        <source>BTN_LOAD_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;プリセットの読み込み&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;以前に保存したファイルからプリセットを読み込み、現在の効果のプリセット一覧に追加します。</translation>
    </message>
    <message>
        <source>BTN_SAVE_PRESET_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;プリセットの書き出し&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;現在の効果のユーザープリセットをファイルに保存します。保管したり、別のコンピューターで使ったりできます。</translation>
    </message>
    <message>
        <source>BTN_STROKELOAD_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択範囲の読み込み&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;以前に保存した線や選択範囲をファイルから読み込み、画像に配置します。</translation>
    </message>
    <message>
        <source>BTN_STROKESAVE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択範囲の保存&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像に描いた線や選択範囲をファイルに保存し、後で再利用できるようにします。</translation>
    </message>
    <message>
        <source>BTN_SHOWSTROKES_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ストロークを表示&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像に描いた線や選択範囲の表示・非表示を切り替えます。非表示にしても消えません。</translation>
    </message>
    <message>
        <source>MAINVIEW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;画像&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;左側で選んだツールで画像を編集します。&lt;b&gt;処理前&lt;/b&gt;タブは元の画像を、&lt;b&gt;処理後&lt;/b&gt;タブは結果を表示します。ツールを選んでいないときは、画像上でマウスボタンを押し続けると両者を比較できます。</translation>
    </message>
    <message>
        <source>EFFECT_COMBO_BOX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;効果&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像に適用する効果を選びます。効果ごとに設定とプリセットが保持されます。</translation>
    </message>
    <message>
        <source>button preset list TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;プリセット&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;用意されたプリセットか、自分で保存したプリセットを選びます。現在の設定を新しいプリセットとして保存するには、欄に名前を入力して&lt;b&gt;保存&lt;/b&gt;を押します。</translation>
    </message>
    <message>
        <source>button save preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;保存&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;現在の設定を、プリセット欄に表示されている名前でプリセットとして保存します。</translation>
    </message>
    <message>
        <source>button delete preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;削除&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選んだユーザープリセットを削除します。付属のプリセットは削除できません。</translation>
    </message>
    <message>
        <source>button reset preset TEXT hint</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;リセット&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;パラメーターを選択中のプリセットの値に戻します。</translation>
    </message>
</context>
<context>
    <name>CommonText</name>
    <message>
        <source>Load image from file</source>
        <translation>ファイルから画像を読み込む</translation>
    </message>
    <message>
        <source>Save result image into file</source>
        <translation>結果の画像をファイルに保存</translation>
    </message>
    <message>
        <source>Print result image on printer</source>
        <translation>結果の画像を印刷</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About the program</source>
        <translation>このプログラムについて</translation>
    </message>
    <message>
        <source>Apply the result to the image</source>
        <translation>結果を画像に適用</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Cancel the result</source>
        <translation>結果を取り消す</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Batch processing</source>
        <translation>バッチ処理</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共有</translation>
    </message>
    <message>
        <source>LoadImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;画像を読み込む&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;編集する画像ファイルを開きます。</translation>
    </message>
    <message>
        <source>SaveImage_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;画像を保存&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;結果を画像ファイルに保存します。</translation>
    </message>
    <message>
        <source>Print_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;印刷&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;結果を印刷します。</translation>
    </message>
    <message>
        <source>Help_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ヘルプ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;プログラムのユーザーガイドをウェブブラウザーで開きます。</translation>
    </message>
    <message>
        <source>Info_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;このプログラムについて&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;プログラムのバージョンと情報を表示します。</translation>
    </message>
    <message>
        <source>Apply_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;適用&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;結果を画像に適用してウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>BTN_OPTION_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;環境設定&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;環境設定を開きます。言語、インターフェースの拡大率とテーマ、初期表示倍率、ヒストリー数、選択範囲の表示方法、ヒントの表示位置を設定できます。</translation>
    </message>
    <message>
        <source>Run_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;実行&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;現在の設定で画像を処理し、結果を&lt;b&gt;処理後&lt;/b&gt;タブに表示します。</translation>
    </message>
    <message>
        <source>Cancel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;キャンセル&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像を変更せずにウィンドウを閉じます。</translation>
    </message>
    <message>
        <source>BTN_UNDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;元に戻す&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;直前の操作を取り消します。</translation>
    </message>
    <message>
        <source>BTN_REDO_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;やり直し&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;取り消した操作をやり直します。</translation>
    </message>
    <message>
        <source>BTN_BATCH_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;バッチ処理&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;複数のファイルを同じ設定で処理します。</translation>
    </message>
    <message>
        <source>BTN_SHARE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;共有&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;結果を共有します。</translation>
    </message>
</context>
<context>
    <name>MacMenuBar</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>Zelto::GUI::NewsWidgetsContainer</name>
    <message>
        <source>There is no news to show.</source>
        <translation>表示するお知らせはありません。</translation>
    </message>
</context>
<context>
    <name>NewsButton</name>
    <message>
        <source>Notifications</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Notifications_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;お知らせ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;プログラムの最新情報（新しいバージョン、ヒント、お得な情報）を表示します。</translation>
    </message>
</context>
<context>
    <name>StyleName</name>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Interface Scale</source>
        <translation>インターフェースの拡大率</translation>
    </message>
    <message>
        <source>Interface Theme</source>
        <translation>インターフェースのテーマ</translation>
    </message>
    <message>
        <source>Initial Scale:</source>
        <translation>初期表示倍率:</translation>
    </message>
    <message>
        <source>Fit to view</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Selection Mode</source>
        <translation>選択範囲の表示</translation>
    </message>
    <message>
        <source>"Marching ants"</source>
        <translation>「点線の境界」</translation>
    </message>
    <message>
        <source>Filled with color</source>
        <translation>色で塗りつぶす</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Hints Panel</source>
        <translation>ヒントパネル</translation>
    </message>
    <message>
        <source>Under Settings Panel</source>
        <translation>設定パネルの下</translation>
    </message>
    <message>
        <source>Under Image Window</source>
        <translation>画像ウィンドウの下</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>History States</source>
        <translation>ヒストリー数</translation>
    </message>
    <message>
        <source>Lock the Control Panel</source>
        <translation>コントロールパネルを固定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定値</translation>
    </message>
</context>
<context>
    <name>PresetsUIClass</name>
    <message>
        <source>User presets</source>
        <translation>ユーザープリセット</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Delete all before import</source>
        <translation>読み込む前にすべて削除</translation>
    </message>
    <message>
        <source>If preset name already used, then</source>
        <translation>プリセット名が既にある場合:</translation>
    </message>
    <message>
        <source>Rename And Add</source>
        <translation>名前を変えて追加</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>書き出し</translation>
    </message>
</context>
</TS>
