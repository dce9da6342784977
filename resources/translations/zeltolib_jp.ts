<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>通過</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>ディザ合成</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>比較（暗）</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乗算</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>焼き込みカラー</translation>
    </message>
    <message>
        <source>Linear Burn</source>
        <translation>焼き込み（リニア）</translation>
    </message>
    <message>
        <source>Darker Color</source>
        <translation>カラー比較（暗）</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>比較（明）</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>覆い焼きカラー</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>覆い焼き（リニア）</translation>
    </message>
    <message>
        <source>Lighter Color</source>
        <translation>カラー比較（明）</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>ソフトライト</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>ハードライト</translation>
    </message>
    <message>
        <source>Linear Light</source>
        <translation>リニアライト</translation>
    </message>
    <message>
        <source>Vivid Light</source>
        <translation>ビビッドライト</translation>
    </message>
    <message>
        <source>Pin Light</source>
        <translation>ピンライト</translation>
    </message>
    <message>
        <source>Hard Mix</source>
        <translation>ハードミックス</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差の絶対値</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>除外</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>減算</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>除算</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>色相</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Luminosity</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>PassThrough_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;通過&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;レイヤーグループ専用：グループ内のレイヤーは、グループ化されていないかのように互いに、また下のレイヤーと合成されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Normal_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;通常&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;相互作用はなく、不透明度によってのみ合成されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Dissolve_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ディザ合成&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;不透明度が 100 % 未満のときに効果があり、上のレイヤーのピクセルがランダムに隠れて下のレイヤーが見えます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Darken_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;比較（暗）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;2 つのレイヤーのうち暗い方が表示されます。上のレイヤーの白は影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Multiply_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;乗算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;暗くします。白は透明になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;焼き込みカラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;コントラストを上げて下のレイヤーを暗くします。白は影響しません。乗算より強い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearBurn_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;焼き込み（リニア）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;焼き込みカラーに似ていますが、より穏やかです。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>DarkerColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー比較（暗）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;両方のレイヤーのピクセルを比較し、暗い方を表示します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Lighten_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;比較（明）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;2 つのレイヤーのうち明るい方が表示されます。上のレイヤーの黒は影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Screen_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;スクリーン&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;明るくします。黒は透明になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>ColorDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;覆い焼きカラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;コントラストを下げて下のレイヤーを明るくします。黒は影響しません。スクリーンより強い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearDodge_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;覆い焼き（リニア）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;覆い焼きカラーに似ていますが、より弱い効果です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LighterColor_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー比較（明）&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;両方のレイヤーのピクセルを比較し、明るい方を表示します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Overlay_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;オーバーレイ&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;明るさに応じて乗算またはスクリーンになります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SoftLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ソフトライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のレイヤーが 50 % グレーより明るい部分は明るく、暗い部分は暗くなります。50 % グレーは影響しません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ハードライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;乗算とスクリーンを使った同様の効果で、よりコントラストが強くなります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>LinearLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;リニアライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、明るさを上げるか下げます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>VividLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ビビッドライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、コントラストを上げるか下げます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PinLight_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ピンライト&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;上のピクセルが 50 % グレーより明るいか暗いかに応じて、下の暗いピクセルまたは明るいピクセルを置き換えます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>HardMix_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;ハードミックス&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;合計が 255 以上のチャンネルは 255、それ以外は 0 になり、画像は 8 色にポスタリゼーションされます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Difference_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;差の絶対値&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;階調の差を表示します。白は反転し、黒は何も変えません。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Exclusion_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;除外&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;差の絶対値に似ていますが、コントラストが低くなります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Subtract_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;減算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;値を減算します。負の結果は黒になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Divide_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;除算&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーを上のレイヤーで割ります。同じ画像で割ると白になります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Hue_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;色相&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさと彩度を保ち、上のレイヤーの色相を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Saturation_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;彩度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさと色相を保ち、上のレイヤーの彩度を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Color_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;カラー&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの明るさを保ち、上のレイヤーの色相と彩度を使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Luminosity_HINT</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;font color="#18115A"&gt;輝度&lt;/font&gt;&lt;/b&gt;&lt;br&gt;&lt;br&gt;下のレイヤーの色相と彩度を保ち、上のレイヤーの明るさを使います。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Plus</source>
        <translation>加算</translation>
    </message>
</context>
<context>
    <name>MacMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>実行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;help...</source>
        <translation>ヘルプ(&amp;H)...</translation>
    </message>
    <message>
        <source>About ZELTO</source>
        <translation>バージョン情報: ZELTO</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>ZELTO web-site</source>
        <translation>ZELTO ウェブサイト</translation>
    </message>
    <message>
        <source>%1 home page...</source>
        <translation>%1 ホームページ...</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>inches</source>
        <translation>インチ</translation>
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
        <translation>ポイント</translation>
    </message>
    <message>
        <source>picas</source>
        <translation>パイカ</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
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
        <translation>インストール</translation>
    </message>
    <message>
        <source>Please drag this file into the Plugins folder of Photoshop or Photoshop Elements.</source>
        <translation>このファイルを Photoshop または Photoshop Elements の Plugins フォルダーにドラッグしてください。</translation>
    </message>
</context>
<context>
    <name>QuitDialog</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>&amp;Don't apply</source>
        <translation>適用しない(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>適用(&amp;A)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you want to apply the changes?</source>
        <translation>変更を適用しますか?</translation>
    </message>
    <message>
        <source>Do you want to apply the changes to %1?</source>
        <translation>%1 に変更を適用しますか?</translation>
    </message>
</context>
<context>
    <name>WarningDlgClass</name>
    <message>
        <source>WarningDlg</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Question, Warning or Message</source>
        <translation>質問、警告またはメッセージ</translation>
    </message>
</context>
<context>
    <name>Zelto::DataView::Navigator</name>
    <message>
        <source>Navigator</source>
        <translation>ナビゲーター</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>表示倍率</translation>
    </message>
    <message>
        <source>Reduce Scale</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Increase Scale</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Fit image</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>NAVIGATOR_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ナビゲーター&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像全体を表示します。枠はウィンドウに表示されている部分を示します。枠をドラッグして表示位置を移動し、スライダー、ボタン、倍率欄で表示倍率を変更します。</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>History Brush</source>
        <translation>ヒストリーブラシ</translation>
    </message>
    <message>
        <source>Hand Tool</source>
        <translation>手のひらツール</translation>
    </message>
    <message>
        <source>Zoom Tool</source>
        <translation>ズームツール</translation>
    </message>
    <message>
        <source>Load selection</source>
        <translation>選択範囲の読み込み</translation>
    </message>
    <message>
        <source>Load strokes</source>
        <translation>ストロークの読み込み</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HistoryBrush_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ヒストリーブラシ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このツールで画像をなぞると、効果が不要な部分が元の画像に戻ります。画像を右クリックするとブラシのサイズと硬さを変更できます。</translation>
    </message>
    <message>
        <source>HandTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;手のひらツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像がウィンドウに収まらないとき、このツールでドラッグして表示位置を動かします。他のツールを選んでいるときはスペースキーを押している間だけ使えます。</translation>
    </message>
    <message>
        <source>ZoomTool_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ズームツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像をクリックすると拡大します。&lt;b&gt;Alt&lt;/b&gt;キー（Mac では&lt;b&gt;Option&lt;/b&gt;キー）を押しながらクリックすると縮小します。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::ToolFilter</name>
    <message>
        <source>Pen size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Hardness</source>
        <translation>硬さ</translation>
    </message>
    <message>
        <source>Strength</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Scatter Density</source>
        <translation>散布の密度</translation>
    </message>
    <message>
        <source>Scatter Opacity</source>
        <translation>散布の不透明度</translation>
    </message>
    <message>
        <source>PEN_SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシの直径（ピクセル）です。</translation>
    </message>
    <message>
        <source>PEN_HARDNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;硬さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシの縁のくっきり具合です。値が小さいと縁がぼやけ、100 でくっきりします。</translation>
    </message>
    <message>
        <source>PEN_OPACITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシのひと塗りの効き具合です。100 で最大になります。</translation>
    </message>
    <message>
        <source>PEN_ScatterDensity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布の密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシが点を散らす密度です。</translation>
    </message>
    <message>
        <source>PEN_ScatterOpacity_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;散布の不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;散らした点の不透明度です。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Preset name cannot contain slashes ('/' and '\').</source>
        <translation>プリセット名にスラッシュ（'/' と '\'）は使えません。</translation>
    </message>
    <message>
        <source>Overwrite this preset?</source>
        <translation>このプリセットを上書きしますか?</translation>
    </message>
    <message>
        <source>Delete this preset?</source>
        <translation>このプリセットを削除しますか?</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>History Brush</comment>
        <translation>まだ結果がありません。先に「実行」を押してください。</translation>
    </message>
    <message>
        <source>No result, press Run.</source>
        <comment>Snow Brush</comment>
        <translation>まだ結果がありません。先に「実行」を押してください。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::TrunkToolFilter</name>
    <message>
        <source>Transform tool</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; このツールで選択範囲の大きさと位置を変更できます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::MaskToolFilter</name>
    <message>
        <source>Selection tool</source>
        <translation>選択ブラシ</translation>
    </message>
    <message>
        <source>Eraser tool</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Bucket tool</source>
        <translation>選択範囲の塗りつぶし</translation>
    </message>
    <message>
        <source>Transform tool</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Blue stroke pen</source>
        <translation>青いペン</translation>
    </message>
    <message>
        <source>Selection tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択ブラシ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果を適用する範囲を指定するツールです。環境設定で選んだ選択範囲の表示方法に応じて、境界のはっきりした赤い線で描くか、選択範囲を「動く」点線で囲みます。</translation>
    </message>
    <message>
        <source>Eraser tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲を消すツールです。</translation>
    </message>
    <message>
        <source>Bucket status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;選択範囲の塗りつぶし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;&lt;b&gt;選択ブラシ&lt;/b&gt;で囲んだ範囲を塗りつぶします（広い範囲の選択に便利です）。囲まれていない場合は画像全体が選択されます。「消しゴムモード」では画像上のすべての選択範囲を消せます。Windows では Ctrl キー、Mac では Cmd キーを押しながら左クリックしてください。</translation>
    </message>
    <message>
        <source>Transform tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; このツールで選択範囲の大きさと位置を変更できます。</translation>
    </message>
    <message>
        <source>Blue stroke status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;青いペン&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果が別に扱う2種類目の範囲を青い線で指定します。</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>画像が開かれていません。</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>画像を変更中です。少し待ってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Nothing selected! Select working areas with Selection brush first</source>
        <translation>効果は選択範囲にだけ適用されます。選択ツールで効果を適用する範囲を指定してください。</translation>
    </message>
    <message>
        <source>Nothing to do! Draw line(s) with Direction tool first</source>
        <translation>方向ツールで線を描いてください。</translation>
    </message>
    <message>
        <source>Write error of file:
 %1</source>
        <translation>%1 にデータを保存できませんでした</translation>
    </message>
    <message>
        <source>Error loading from %1</source>
        <translation>%1 から読み込めませんでした</translation>
    </message>
    <message>
        <source>File %1 is for %2 effect</source>
        <translation>「%1」はこの効果では使えません。
このファイルを読み込むには効果「%2」を選んでください。</translation>
    </message>
    <message>
        <source>File %1 is too large to be a selection.</source>
        <translation>ファイル %1 は選択範囲としては大きすぎます。</translation>
    </message>
    <message>
        <source>The selection in %1 measures %2 x %3 pixels, too large for this image.</source>
        <translation>%1 の選択範囲は %2 x %3 ピクセルで、この画像には大きすぎます。</translation>
    </message>
    <message>
        <source>No layer selected</source>
        <translation>レイヤーが選択されていません</translation>
    </message>
    <message>
        <source>More than one layer selected</source>
        <translation>複数のレイヤーが選択されています</translation>
    </message>
    <message>
        <source>Layer inaccessible</source>
        <translation>レイヤーにアクセスできません</translation>
    </message>
    <message>
        <source>Layer data has non-raster type</source>
        <translation>ピクセルレイヤーではありません</translation>
    </message>
    <message>
        <source>All layer data locked</source>
        <translation>レイヤーはロックされています</translation>
    </message>
    <message>
        <source>Layer color data locked</source>
        <translation>レイヤーのピクセルはロックされています</translation>
    </message>
    <message>
        <source>Not applicable to current channel set</source>
        <translation>現在のチャンネルには適用できません</translation>
    </message>
    <message>
        <source>Not applicable to the mask</source>
        <translation>マスクには適用できません</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>描いた線から立ち上るオーロラのカーテン。</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>描いた線や見本から選んだ線に沿って、光る稲妻を描きます。</translation>
    </message>
    <message>
        <source>Ice_HINT</source>
        <translation>塗った範囲を、針と羽の結晶が走る照らされた氷の層で覆います。</translation>
    </message>
    <message>
        <source>No shield strokes for saving</source>
        <translation>保存する除外ストロークがありません</translation>
    </message>
</context>
<context>
    <name>ColorDialog</name>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
</context>
<context>
    <name>ColorComponentClass</name>
    <message>
        <source>ColorComponent_Sliders_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;カラースライダー&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;スライダーを動かすか値を入力して、成分ごとに色を設定します。</translation>
    </message>
</context>
<context>
    <name>GradientEditor</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>停止</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>レイヤー %1</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>A</source>
        <comment>angle</comment>
        <translation>角</translation>
    </message>
</context>
<context>
    <name>Zelto::GPU::GPUWidget</name>
    <message>
        <source>No graphic 3d accelerator has been found.
</source>
        <translation>3D グラフィックアクセラレーターが見つかりません。
</translation>
    </message>
    <message>
        <source>Can't initialize hardware accelerator:
</source>
        <translation>ハードウェアアクセラレーターを初期化できません:
</translation>
    </message>
    <message>
        <source>Videocard &lt;%1&gt; not supported required caps:
</source>
        <translation>ビデオカード &lt;%1&gt; は必要な機能に対応していません:
</translation>
    </message>
    <message>
        <source>
Please send the log file "ZELTO.log" to our support team.</source>
        <translation>
ログファイル「ZELTO.log」をサポートチームまでお送りください。</translation>
    </message>
</context>
<context>
    <name>CombinerUIClass</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Blend If</source>
        <translation>ブレンド条件</translation>
    </message>
</context>
<context>
    <name>Aurora</name>
    <message>
        <source>Color Fractions</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Inversion</source>
        <translation>色を反転</translation>
    </message>
    <message>
        <source>Color Mix Level</source>
        <translation>色の混ざり具合</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Glow Level</source>
        <translation>光のむら</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>むらの大きさ</translation>
    </message>
    <message>
        <source>Sigma X Glow</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Sigma Y Glow</source>
        <translation>縦方向のぼかし</translation>
    </message>
    <message>
        <source>Len</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Sigma X</source>
        <translation>均一さ</translation>
    </message>
    <message>
        <source>Sigma Y</source>
        <translation>滑らかな移行</translation>
    </message>
    <message>
        <source>Geom</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Blend Mode</source>
        <translation>描画モード</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>光</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>形状</translation>
    </message>
    <message>
        <source>AURORA_COLOR_TONE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの色を選びます。左端が光の下側の色、右端が上側の色になります。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_INV_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色を反転&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; チェックすると色の順序が逆になります。</translation>
    </message>
    <message>
        <source>AURORA_BLEND_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;描画モード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像と効果の合成方法を選びます。</translation>
    </message>
    <message>
        <source>AURORA_COLOR_MIX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色の混ざり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;色の混ざり具合を変えます。値が小さいと色がはっきり分かれます。値を大きくすると境目が滑らかになり、色が混ざり合います。</translation>
    </message>
    <message>
        <source>AURORA_BRIGHT_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;明るいトーンの量を決めます。</translation>
    </message>
    <message>
        <source>AURORA_DEG_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの透明度と背景の見え方を調整します。100 で光は不透明になり、値を下げると薄く弱くなります。</translation>
    </message>
    <message>
        <source>AURORA_GLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光のむら&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;帯の各部分の明るさのむらを調整し、明るい斑点と暗い斑点を加えます。値が小さいと光は均一に見えます。</translation>
    </message>
    <message>
        <source>AURORA_RATE_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;むらの大きさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光の中の明るい部分の大きさを変えます。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAXGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光のむらを横方向に引き伸ばし、均一に光る帯にします。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAYGLOW_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;縦方向のぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光のむらを縦方向に引き伸ばします。</translation>
    </message>
    <message>
        <source>AURORA_LEN_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光の縦の大きさを、画像の高さに対する割合（%）で指定します。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAX_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;均一さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラの構造の均一さを変えます。値が小さいと表面がでこぼこになり、大きいと光が滑らかに見えます。</translation>
    </message>
    <message>
        <source>AURORA_SIGMAY_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;滑らかな移行&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果範囲の縁にある移行部分の幅を調整します。値が小さいほど縁がはっきりします。</translation>
    </message>
    <message>
        <source>AURORA_GEOM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オーロラにランダムなずれやゆがみを加えます。値を大きくすると光が弱まったり、画像の外へはみ出したりすることがあります。</translation>
    </message>
    <message>
        <source>Aurora_HINT</source>
        <translation>描いた線から立ち上るオーロラのカーテン。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Aurora</name>
    <message>
        <source>Aurora direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Aurora direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このツールで基準線を1本以上描き、オーロラの下端を決めます。</translation>
    </message>
    <message>
        <source>Aurora eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Aurora eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;線のどこかをこのツールでクリックすると、その線が消えます。</translation>
    </message>
</context>
<context>
    <name>Lighting</name>
    <message>
        <source>Strike option</source>
        <translation>メインの稲妻</translation>
    </message>
    <message>
        <source>Branch option</source>
        <translation>枝分かれ</translation>
    </message>
    <message>
        <source>Glow option</source>
        <translation>光彩</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Blending</source>
        <translation>輝き</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>曲がり具合</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>枝分かれの量</translation>
    </message>
    <message>
        <source>Branch Curvature</source>
        <translation>枝の曲がり具合</translation>
    </message>
    <message>
        <source>Distribution</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>拡散</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>Line Set</source>
        <translation>線のセット</translation>
    </message>
    <message>
        <source>THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;太さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻を構成するすべての線の太さを調整します。値が大きいほど線は太く明るくなります。</translation>
    </message>
    <message>
        <source>CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;曲がり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻は曲線で描かれます。稲妻の主線の曲がり具合を調整します。値が大きいほど大きく曲がります。</translation>
    </message>
    <message>
        <source>LIGHTNING_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の色を変えるには、カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで別の色を選びます。</translation>
    </message>
    <message>
        <source>LIGHTNING_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;輝き&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オフのときは選んだ色だけで稲妻を描きます。オンにすると稲妻が背景の色と混ざって明るくなり、強く輝いて見えます。</translation>
    </message>
    <message>
        <source>BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝分かれの量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝分かれを決めます。値が大きいほど、メインの稲妻から多くの枝が出ます。</translation>
    </message>
    <message>
        <source>BRANCH_CURVATURE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝の曲がり具合&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝の曲がり具合を調整します。値が大きいほど、枝の折れ目が大きく曲がります。</translation>
    </message>
    <message>
        <source>DISTRIBUTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;広がり&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の枝の広がりを調整します。値が大きいほど枝が遠くまで広がり、占める範囲が大きくなります。</translation>
    </message>
    <message>
        <source>GLOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光彩の強さを調整します。値が大きいほど光彩が強くなり、0 では光彩がなくなります。</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;拡散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値が小さいと光彩は主線に沿って集中し、大きいほど広がります。値が大きいと光彩のコントラストは弱くなります。</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光彩の色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで色を選びます。&lt;br&gt; 初期状態では光彩の色は選ばれておらず、メインの稲妻と同じ色になります。色を元に戻すには、カラー見本を右クリックします。</translation>
    </message>
    <message>
        <source>GLOW_BLENDING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;輝き&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;オフのときは選んだ色だけで光彩を描きます。オンにすると光彩が背景の色と混ざって明るくなり、強く輝いて見えます。</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;乱数シード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 稲妻の形を決める乱数生成の開始値です。</translation>
    </message>
    <message>
        <source>LINESET_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;線のセット&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の線の配置例が用意されています。見本の線を編集すると項目名が&lt;b&gt;カスタム&lt;/b&gt;に変わります。&lt;b&gt;すべて消去&lt;/b&gt;を選ぶと画像からすべての線が消えます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Lightning</name>
    <message>
        <source>Lightning direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Lightning direction status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻を描く線を引くツールです。画像上の任意の場所をクリックし、ボタンを押したまま好きな方向へ線を引きます。</translation>
    </message>
    <message>
        <source>Lightning eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Lightning eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;稲妻の不要な部分を消すツールです。始点がツールの範囲内にある線がすべて消えます。範囲は消しゴムのサイズで決まり、画像を右クリックして表示されるウィンドウで変更できます。</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>ZELTO Example</source>
        <translation>見本</translation>
    </message>
    <message>
        <source>Lightning_HINT</source>
        <translation>描いた線や見本から選んだ線に沿って、光る稲妻を描きます。</translation>
    </message>
</context>
<context>
    <name>ShapesLayerUIClass</name>
    <message>
        <source>Shape Fill</source>
        <translation>図形の塗り</translation>
    </message>
    <message>
        <source>Stroke Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Font Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Dither</source>
        <translation>ディザ</translation>
    </message>
    <message>
        <source>Align with Layer</source>
        <translation>レイヤーに揃える</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Intend First Line</source>
        <translation>比率</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>滑らかにする</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>ComponentCurrentColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、&lt;b&gt;色の選択&lt;/b&gt;ダイアログで色を選びます。</translation>
    </message>
    <message>
        <source>MotionAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;グラデーションの方向（度）です。</translation>
    </message>
</context>
<context>
    <name>Cumulus</name>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Cloudiness</source>
        <translation>雲量</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Smoothness</source>
        <translation>滑らかさ</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>境界</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>SIZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲の要素が大きくなります。</translation>
    </message>
    <message>
        <source>CLOUDINESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雲量&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると同じ範囲により多くの雲が重なります。</translation>
    </message>
    <message>
        <source>CONTRAST_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲が濃く明るくなります。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_WATER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲が淡くなり、画像がより透けて見えます。</translation>
    </message>
    <message>
        <source>SMOOTHNESS_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;滑らかさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると雲の縁がぼやけ、霧のようになります。</translation>
    </message>
    <message>
        <source>BOUNDARY_HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;境界&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;マスクの境界でのみ働きます。最小値では雲が境界でぴったり終わり、値を大きくすると雲の縁が内側に寄ります。</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラー見本をクリックし、色のダイアログで雲の色を選びます。</translation>
    </message>
    <message>
        <source>Cumulus_HINT</source>
        <translation>塗った範囲に雲、もや、霧を描きます。</translation>
    </message>
</context>
<context>
    <name>Fire</name>
    <message>
        <source>Flames</source>
        <translation>炎の数</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>BlurX</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Distortion</source>
        <translation>ゆがみ</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>FLAMES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;炎の数&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;炎を構成する基本要素（炎）の数を設定します。</translation>
    </message>
    <message>
        <source>WIDE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;幅&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;塗った範囲の内外に炎がどこまで広がるか、また炎の舌一本の幅を設定します。</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;炎の舌の高さを設定します。</translation>
    </message>
    <message>
        <source>BLURX_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;炎の輪郭のシャープさを設定します。値を大きくすると縁がやわらかくなり、輝きが強まります。</translation>
    </message>
    <message>
        <source>DISTORTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ゆがみ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;炎の舌の曲がり具合と変化の大きさを設定します。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;炎を通して画像がどれだけ透けて見えるかを設定します。</translation>
    </message>
    <message>
        <source>Color_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;グラデーションの線または入力した値で炎の色を変えます。</translation>
    </message>
    <message>
        <source>Fire_HINT</source>
        <translation>塗った範囲から立ち上る炎。</translation>
    </message>
</context>
<context>
    <name>Ice</name>
    <message>
        <source>Forming</source>
        <translation>パターン</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>広がり</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗りつぶし</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>枝分かれ</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>氷</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>凍結</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Uniformity</source>
        <translation>均一性</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>ICE_FORMING_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;パターン&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;これらのパラメータで霜のでき方が決まります。</translation>
    </message>
    <message>
        <source>ICE_THICKNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;広がり&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;効果が選択範囲の外へどこまで広がるか。</translation>
    </message>
    <message>
        <source>ICE_FILL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;塗りつぶし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲内のパターンの密度：値を大きくすると結晶が密になります。</translation>
    </message>
    <message>
        <source>ICE_BRANCHING_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝分かれ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると、選択範囲に沿った枝が多く、長く、複雑になります。</translation>
    </message>
    <message>
        <source>ICE_ATTRIBUTES_GROUP_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;氷&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;これらのパラメータは氷の見た目だけを変え、パターンの形は変えません。</translation>
    </message>
    <message>
        <source>FREEZE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;凍結&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;小さい値では結晶の縁が細く柔らかくなり、最大値では均質で密な固い氷になります。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;最小値で氷は不透明になり、値を大きくすると背景が透けて見え、100% で透明な氷の層になります。</translation>
    </message>
    <message>
        <source>SHADOW_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;影&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;奥行きと明瞭さのためのパターンの縁に沿った影：0 で影なし、値を大きくすると輪郭が強くなります。</translation>
    </message>
    <message>
        <source>UNIFORMITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;均一性&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると氷の色の階調が少なくなります。</translation>
    </message>
    <message>
        <source>COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;カラー&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラープレートをクリックして別の色を選びます。</translation>
    </message>
    <message>
        <source>Frost_HINT</source>
        <translation>ペイントした範囲とその少し外側に育つ霜の結晶。</translation>
    </message>
</context>
<context>
    <name>Rainbow</name>
    <message>
        <source>Bow width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Reverse Palette </source>
        <translation>色の反転</translation>
    </message>
    <message>
        <source>White Rainbow</source>
        <translation>霧虹</translation>
    </message>
    <message>
        <source>Noise Frequency</source>
        <translation>ノイズのサイズ</translation>
    </message>
    <message>
        <source>Noise Level</source>
        <translation>ノイズの強さ</translation>
    </message>
    <message>
        <source>Colorizing</source>
        <translation>色付け</translation>
    </message>
    <message>
        <source>PARAM_BowWidth_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;幅&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 弧の大きさを決めるパラメータです。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 背景に対する虹の不透明度を調整します。値が大きいほど虹は淡くなります。</translation>
    </message>
    <message>
        <source>PARAM_ReversePalette_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色の反転&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; チェックすると、虹の色の並びが逆になります。</translation>
    </message>
    <message>
        <source>PARAM_WhiteRainbow_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;霧虹&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 白い虹を作るためのパラメータ群を有効にします。白い虹は、雨粒より小さな霧の粒が光を反射するときに現れます。</translation>
    </message>
    <message>
        <source>PARAM_Frequency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ノイズのサイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;霧の質感はノイズを加えて作られます。このパラメータはノイズの斑点の大きさを決めます。</translation>
    </message>
    <message>
        <source>PARAM_NoiseLevel_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ノイズの強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ノイズの深さと強さを調整します。値が 0 のときノイズはかかりません。</translation>
    </message>
    <message>
        <source>PARAM_Colorizing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色付け&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;霧虹にわずかな色を加えます。値が 0 のとき霧虹はまったくの無色（白い虹）になります。</translation>
    </message>
    <message>
        <source>Rainbow_HINT</source>
        <translation>3 つの点で置いた弧に沿って、虹または霧虹を描きます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Rainbow</name>
    <message>
        <source>Placing tool</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Placing tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このツールで虹の形、大きさ、位置を変更します。</translation>
    </message>
    <message>
        <source>Shield Marker</source>
        <translation>除外ツール</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;除外ツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt; 効果から除外する領域を選ぶツールです。選んだ領域は元のまま保たれます。たとえば物体が虹の"手前"にあるように見せるため、虹の一部を隠せます。</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;除外した領域を編集するツールです。</translation>
    </message>
</context>
<context>
    <name>Sun</name>
    <message>
        <source>Power</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Smooth Color</source>
        <translation>縁のぼかし</translation>
    </message>
    <message>
        <source>Sun Color</source>
        <translation>太陽の色</translation>
    </message>
    <message>
        <source>Glow Color</source>
        <translation>光彩の色</translation>
    </message>
    <message>
        <source>Additional Glow Color</source>
        <translation>追加の光彩の色</translation>
    </message>
    <message>
        <source>Enable Rays</source>
        <translation>光線を表示</translation>
    </message>
    <message>
        <source>Random direction</source>
        <translation>ランダムな方向</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>本数</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>最大の長さ</translation>
    </message>
    <message>
        <source>Intensity</source>
        <translation>強度</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>太陽</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光線</translation>
    </message>
    <message>
        <source>POWER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の周りの光彩が届く範囲です。</translation>
    </message>
    <message>
        <source>SMOOTH_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;縁のぼかし&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の円盤の縁をやわらかくします。</translation>
    </message>
    <message>
        <source>SUN_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;太陽の色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラープレートをクリックして太陽の円盤の色を選びます。</translation>
    </message>
    <message>
        <source>GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光彩の色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラープレートをクリックして太陽の周りの光彩の色を選びます。</translation>
    </message>
    <message>
        <source>ADDITIONAL_GLOW_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;追加の光彩の色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;外側の光彩に2番目の色を混ぜます。カラープレートをクリックして選びます。</translation>
    </message>
    <message>
        <source>ENABLE_RAYS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光線を表示&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の周りに光線を描きます。</translation>
    </message>
    <message>
        <source>RANDOM_DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各光線を等間隔から少しずらします（3本以上のとき）。</translation>
    </message>
    <message>
        <source>NUMBER_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;本数&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の光線の本数です。</translation>
    </message>
    <message>
        <source>MAX_LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;最大の長さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の縁から測った光線の長さです。</translation>
    </message>
    <message>
        <source>INTENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光線の形です。値が大きいほど縁がくっきりします。</translation>
    </message>
    <message>
        <source>WIDTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;幅&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の半径に対する光線の幅です。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値が大きいほど光線が淡くなります。</translation>
    </message>
    <message>
        <source>Sun_HINT</source>
        <translation>置いた場所に光彩、ハロー、光線のある太陽を描きます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Sun</name>
    <message>
        <source>Move tool</source>
        <translation>移動ツール</translation>
    </message>
    <message>
        <source>Move tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;移動ツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;太陽の内側をドラッグすると移動、縁をドラッグすると大きさの変更、外側をドラッグすると光線の回転。ダブルクリックで太陽を別の場所に置きます。</translation>
    </message>
</context>
<context>
    <name>Ice7</name>
    <message>
        <source>Relief</source>
        <translation>レリーフ</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>照明</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>グレア</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Max Length</source>
        <translation>最大長</translation>
    </message>
    <message>
        <source>Branching</source>
        <translation>枝分かれ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>太さ</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>曲がり</translation>
    </message>
    <message>
        <source>Needles</source>
        <translation>針</translation>
    </message>
    <message>
        <source>Feathers</source>
        <translation>羽</translation>
    </message>
    <message>
        <source>ICE7_IceRelief_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;レリーフ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると氷の表面が不均一になり、模様がよりシャープで深くなります。</translation>
    </message>
    <message>
        <source>ICE7_IceIlluminance_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;照明&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;氷で反射する光の明るさです。値を大きくすると模様とグレアが明るくなります。</translation>
    </message>
    <message>
        <source>ICE7_IceGlare_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;グレア&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると不均一な表面のグレアが明るくなります。グレアの数と大きさは照明によって決まります。</translation>
    </message>
    <message>
        <source>ICE7_IceTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると背景がより多く見え、小さくすると氷が不透明になり色がはっきりします。</translation>
    </message>
    <message>
        <source>ICE7_IceColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;カラープレートをクリックして「色の選択」ダイアログで氷の色を選びます。</translation>
    </message>
    <message>
        <source>ICE7_StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると選択範囲の針が増えます。</translation>
    </message>
    <message>
        <source>ICE7_StarMaxLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;最大長&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;針の長さはさまざまですが、この値を超えることはありません。</translation>
    </message>
    <message>
        <source>ICE7_StarBranching_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;枝分かれ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると針がより多くの結晶の枝に分かれます。</translation>
    </message>
    <message>
        <source>ICE7_StarTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値が小さいと針は不透明になり、大きいと背景がより見えます。100%で針は見えなくなります。</translation>
    </message>
    <message>
        <source>ICE7_StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;針の色です。カラープレートで選びます。</translation>
    </message>
    <message>
        <source>ICE7_FirDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると羽が増え、0では羽はありません。</translation>
    </message>
    <message>
        <source>ICE7_FirSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると羽が大きくなり、0では羽はありません。</translation>
    </message>
    <message>
        <source>ICE7_FirThickness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;太さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると羽の枝が増え、0では細い棒になります。</translation>
    </message>
    <message>
        <source>ICE7_FirCurvature_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;曲がり&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると曲がりが強くなり、0ではまっすぐな羽になります。</translation>
    </message>
    <message>
        <source>ICE7_FirTransparency_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると羽を通して背景がより見え、最大値では羽は見えなくなります。</translation>
    </message>
    <message>
        <source>ICE7_FirColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;羽の色です。カラープレートで選びます。</translation>
    </message>
</context>
<context>
    <name>NightSky</name>
    <message>
        <source>Stars</source>
        <translation>星</translation>
    </message>
    <message>
        <source>Nebulas</source>
        <translation>星雲</translation>
    </message>
    <message>
        <source>Shoots</source>
        <translation>光跡</translation>
    </message>
    <message>
        <source>Meteors</source>
        <translation>流星</translation>
    </message>
    <message>
        <source>Base Color</source>
        <translation>基本色</translation>
    </message>
    <message>
        <source>Dimming</source>
        <translation>フェード</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>ランダムな色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Rays</source>
        <translation>光線</translation>
    </message>
    <message>
        <source>Star Size Minimum</source>
        <translation>最小の星のサイズ</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>Elongation</source>
        <translation>伸長</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Deform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>BaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;基本色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;すべてのオブジェクトの既定の色です。カラープレートをクリックして別の色を選びます。</translation>
    </message>
    <message>
        <source>BaseDimming_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;フェード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を大きくすると、選択範囲の下側に向かって天体が徐々に暗くなります。</translation>
    </message>
    <message>
        <source>StarColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星の色です。色を選ばないと基本色が使われます。右クリックでプレートをクリアします。</translation>
    </message>
    <message>
        <source>StarColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;0 ではすべての星が設定色になり、値を上げると色がより多様になります。</translation>
    </message>
    <message>
        <source>StarSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星が大きくなります。サイズはこの値以下で変化します。</translation>
    </message>
    <message>
        <source>StarDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲内の星が増えます。</translation>
    </message>
    <message>
        <source>StarRays_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;光線&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;最小サイズより大きい星に光線が付き、それ以外は明るい点になります。</translation>
    </message>
    <message>
        <source>RANDOMSEED_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;乱数シード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星や星雲などを配置する乱数生成器の開始値です。</translation>
    </message>
    <message>
        <source>MeteorColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流れ星の色です。星と同様に選びます。</translation>
    </message>
    <message>
        <source>MeteorColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星と同様に、流れ星の色がより多様になります。</translation>
    </message>
    <message>
        <source>MeteorSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流れ星の長さと太さです。この値以下で変化します。</translation>
    </message>
    <message>
        <source>MeteorElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;伸長&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流れ星の尾が長くなります。</translation>
    </message>
    <message>
        <source>MeteorDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲内の流れ星が増えます。</translation>
    </message>
    <message>
        <source>MeteorAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;流れ星の入射角です。</translation>
    </message>
    <message>
        <source>ShootColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光跡の色です。星と同様に選びます。</translation>
    </message>
    <message>
        <source>ShootColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星と同様に、光跡の色がより多様になります。</translation>
    </message>
    <message>
        <source>ShootSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光跡の長さと太さです。この値以下で変化します。</translation>
    </message>
    <message>
        <source>ShootElongation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;伸長&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光跡が長くなります。</translation>
    </message>
    <message>
        <source>ShootDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;選択範囲内の光跡が増えます。</translation>
    </message>
    <message>
        <source>ShootAngle_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;光跡の角度です。</translation>
    </message>
    <message>
        <source>NebulaColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星雲の色です。星と同様に選びます。</translation>
    </message>
    <message>
        <source>NebulaColorDeviation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;0 では星雲が設定色になり、値を上げると一部の色が変化します。</translation>
    </message>
    <message>
        <source>NebulaAmount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星雲を形作る領域の数です。</translation>
    </message>
    <message>
        <source>NebulaBrightness_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値が小さいと星雲は透明に、大きいと明るくなります。</translation>
    </message>
    <message>
        <source>NebulaSpread_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星雲が大きく、ぼやけます。</translation>
    </message>
    <message>
        <source>NebulaDeform_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;変形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星雲内の領域がどれだけゆがむかです。</translation>
    </message>
    <message>
        <source>NightSky_HINT</source>
        <translation>塗った領域に星、星雲、光跡、流れ星を描きます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::NightSky</name>
    <message>
        <source>Star Zone Tool</source>
        <translation>星の領域</translation>
    </message>
    <message>
        <source>Nebula Zone Tool</source>
        <translation>星雲の領域</translation>
    </message>
    <message>
        <source>Star Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;星の領域&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;星、流れ星、光跡を置く領域を指定します。画像上で右クリックして開くウィンドウでサイズを変えます。</translation>
    </message>
    <message>
        <source>Nebula Zone Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;星雲の領域&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;他の天体に星雲を加える領域を選びます。画像上で右クリックしてサイズを変えます。</translation>
    </message>
</context>
<context>
    <name>Rain</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>スケール</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Dispersion</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;低い値では雨粒がまばらな霧雨に、高い値では雨の壁になります。</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;長さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨粒を引き伸ばす度合いです。雨粒の長さはまちまちですが、この値を超えることはありません。</translation>
    </message>
    <message>
        <source>SCALE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;スケール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;あらゆる方向の雨粒の大きさです。長さは雨粒の長さだけを変えます。</translation>
    </message>
    <message>
        <source>ANGLE_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雨粒が落ちる方向で、風を表します。90 では垂直に落ち、90 未満では右からの風で、90 を超えると左からの風で傾きます。</translation>
    </message>
    <message>
        <source>DISPERTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;個々の雨粒が角度で設定した方向からずれる度合いです。0 ではすべて同じ角度で落ちます。</translation>
    </message>
    <message>
        <source>TRANSPARENCY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;値を高くすると雨粒が薄くなり、雨粒を通して画像がより多く見えます。</translation>
    </message>
    <message>
        <source>Rain_HINT</source>
        <translation>ペイントした領域に雨、雪、みぞれを描きます。</translation>
    </message>
</context>
<context>
    <name>Snow</name>
    <message>
        <source>Effect Turn</source>
        <translation>効果を適用</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Addons</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>雪ブラシ</translation>
    </message>
    <message>
        <source>Random Wave Length (Size)</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Snowflake Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Small Snowflake Opacity</source>
        <translation>小さな雪片</translation>
    </message>
    <message>
        <source>Middle Snowflake Opacity</source>
        <translation>中くらいの雪片</translation>
    </message>
    <message>
        <source>Large Snowflake Opacity</source>
        <translation>大きな雪片</translation>
    </message>
    <message>
        <source>Angle Noise</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>乱数シード</translation>
    </message>
    <message>
        <source>Foggy &amp;&amp; Fog</source>
        <translation>霧</translation>
    </message>
    <message>
        <source>foggy_background_opacity</source>
        <translation>明るく</translation>
    </message>
    <message>
        <source>fog_foreground_opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>fog_foreground_density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Colorize</source>
        <translation>着色</translation>
    </message>
    <message>
        <source>Desaturation</source>
        <translation>彩度を下げる</translation>
    </message>
    <message>
        <source>cold_color_opacity</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>orig_color_opacity</source>
        <translation>元の色を表示</translation>
    </message>
    <message>
        <source>EffectTurn_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;効果を適用&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雪のオン・オフを切り替え、結果を元の画像と比べます。</translation>
    </message>
    <message>
        <source>SnowWaveLen(Size)_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;降る雪片の大きさです。</translation>
    </message>
    <message>
        <source>SnowDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;降る雪片の量です。値が大きいほど雪が濃くなります。</translation>
    </message>
    <message>
        <source>SnowSmallOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;小さな雪片&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;遠くの小さな雪片の見え方です。0 では描かれません。</translation>
    </message>
    <message>
        <source>SnowMiddleOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;中くらいの雪片&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;中くらいの雪片の見え方です。0 では描かれません。</translation>
    </message>
    <message>
        <source>SnowLargeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;大きな雪片&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;手前の大きな雪片の見え方です。0 では描かれません。</translation>
    </message>
    <message>
        <source>SnowAngleNoise_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;角度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雪が降る方向です。</translation>
    </message>
    <message>
        <source>SnowRandomSeed_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;乱数シード&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;シードを変えると、同じ設定で別の雪片の模様になります。</translation>
    </message>
    <message>
        <source>FoggyAndFogBox_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;霧&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像の上部にもやを、手前に霧を加えます。</translation>
    </message>
    <message>
        <source>FoggyBackOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;明るく&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;もやが画像の上部をどれだけ明るくするかです。</translation>
    </message>
    <message>
        <source>FogForeOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;手前の霧の不透明度です。</translation>
    </message>
    <message>
        <source>FogForeDensity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;手前の霧の濃さです。</translation>
    </message>
    <message>
        <source>ColorizeDesatur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;彩度を下げる&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;灰色の冬の日のように、画像から色を抜きます。</translation>
    </message>
    <message>
        <source>ColorizeColdOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;冷たい青みの強さです。</translation>
    </message>
    <message>
        <source>ColorizeOrigOpacity_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;元の色を表示&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像の下部付近で元の色を戻します。</translation>
    </message>
    <message>
        <source>Snow_HINT</source>
        <translation>画像全体に降雪、もや、霧を加え、雪片を散らすブラシも使えます。</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>雪片</translation>
    </message>
    <message>
        <source>Structure</source>
        <translation>構造</translation>
    </message>
    <message>
        <source>Variations</source>
        <translation>バリエーション</translation>
    </message>
    <message>
        <source>Tool Reset</source>
        <translation>ツールオプションをリセット</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>As Ice</source>
        <translation>氷結</translation>
    </message>
    <message>
        <source>Skeleton Icing</source>
        <translation>強さ</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>滑らかに</translation>
    </message>
    <message>
        <source>Randomize</source>
        <translation>ランダムな形</translation>
    </message>
    <message>
        <source>Branch Shift</source>
        <translation>中心からのずれ</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>縁</translation>
    </message>
    <message>
        <source>Twig</source>
        <translation>側枝</translation>
    </message>
    <message>
        <source>Twig Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Branch Count</source>
        <translation>レベル数</translation>
    </message>
    <message>
        <source>Color Deviation</source>
        <translation>色のばらつき</translation>
    </message>
    <message>
        <source>Size Deviation</source>
        <translation>サイズのばらつき</translation>
    </message>
    <message>
        <source>Rotate Deviation</source>
        <translation>回転のばらつき</translation>
    </message>
    <message>
        <source>Random Z-Projection</source>
        <translation>傾きのばらつき</translation>
    </message>
    <message>
        <source>Random Blur</source>
        <translation>ぼかしのばらつき</translation>
    </message>
    <message>
        <source>Opacity Variation</source>
        <translation>不透明度のばらつき</translation>
    </message>
    <message>
        <source>ToolBaseColor_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシが雪の結晶を描く色です。</translation>
    </message>
    <message>
        <source>ToolBaseSize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ブラシが描く雪の結晶の大きさです。</translation>
    </message>
    <message>
        <source>ToolBaseRotate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;回転&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶を回転させる角度です。</translation>
    </message>
    <message>
        <source>ToolIceGroup_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;氷結&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;柔らかい雪片ではなく氷の結晶として描きます。</translation>
    </message>
    <message>
        <source>ToolSkeletonIcing_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;強さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;氷が結晶の骨格を覆う強さです。</translation>
    </message>
    <message>
        <source>Smoothing_ToolIce_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;滑らかに&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;氷の結晶の縁を滑らかにします。</translation>
    </message>
    <message>
        <source>ToolStructRandomize_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ランダムな形&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;下で設定した構造の代わりに、結晶ごとにランダムな形を与えます。</translation>
    </message>
    <message>
        <source>ToolBranchShift_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;中心からのずれ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;側枝が中心からどれだけ離れて始まるかです。</translation>
    </message>
    <message>
        <source>ToolEdgeCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;縁&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このレベルで結晶の縁を描きます。</translation>
    </message>
    <message>
        <source>ToolTwigCheck_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;側枝&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;このレベルで側枝を描きます。</translation>
    </message>
    <message>
        <source>ToolTwigLength_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;長さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各レベルの側枝の長さです。</translation>
    </message>
    <message>
        <source>ToolBranchCount_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;レベル数&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;結晶の枝のレベル数です。</translation>
    </message>
    <message>
        <source>ToolStructReset_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ツールオプションをリセット&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;スノーブラシのすべてのオプションを既定値に戻します。</translation>
    </message>
    <message>
        <source>ToolColorDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色のばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶の色のばらつきです。</translation>
    </message>
    <message>
        <source>ToolSizeDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;サイズのばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶の大きさのばらつきです。</translation>
    </message>
    <message>
        <source>ToolRotateDeviate_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;回転のばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶の回転のばらつきです。</translation>
    </message>
    <message>
        <source>Random Z-Projection_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;傾きのばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶が見る人から傾く度合いです。</translation>
    </message>
    <message>
        <source>Random Blur_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;ぼかしのばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶にランダムにかかるぼかしの度合いです。</translation>
    </message>
    <message>
        <source>Opacity Variation_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;不透明度のばらつき&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;各結晶の不透明度のばらつきです。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Snow</name>
    <message>
        <source>Shield Marker</source>
        <translation>除外ツール</translation>
    </message>
    <message>
        <source>Shield Marker status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;除外ツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;雪を付けたくない部分を塗ります。</translation>
    </message>
    <message>
        <source>Marker eraser</source>
        <translation>消しゴム</translation>
    </message>
    <message>
        <source>Marker eraser status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;消しゴム&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;除外した領域を編集するツールです。</translation>
    </message>
    <message>
        <source>Scatter Tool</source>
        <translation>雪ブラシ</translation>
    </message>
    <message>
        <source>Scatter Tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;雪ブラシ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;ストロークに沿って結果に雪片を描きます。</translation>
    </message>
</context>
<context>
    <name>Water</name>
    <message>
        <source>Density</source>
        <translation>密度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>長さ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Dispersal</source>
        <translation>分散</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>深さ</translation>
    </message>
    <message>
        <source>Microwaves</source>
        <translation>さざ波</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Vertical Shift</source>
        <translation>垂直シフト</translation>
    </message>
    <message>
        <source>Horizontal Shift</source>
        <translation>水平シフト</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>波</translation>
    </message>
    <message>
        <source>Glare</source>
        <translation>きらめき</translation>
    </message>
    <message>
        <source>DENSITY_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;密度&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水面を形作る波の数です。波が多いほど海面は不規則になります。</translation>
    </message>
    <message>
        <source>HEIGHT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;高さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波の高さです。波が高いほど映り込みが大きく乱れます。</translation>
    </message>
    <message>
        <source>LENGTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;長さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波の山から次の山までの距離です。</translation>
    </message>
    <message>
        <source>DIRECTION_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;方向&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波が進む主な方向（度）です。</translation>
    </message>
    <message>
        <source>DISPERSAL_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;分散&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;個々の波の向きが主な方向からどれだけずれてよいかを決めます。</translation>
    </message>
    <message>
        <source>DEPTH_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;深さ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水の深さです。深いほど水の色が強くなり、底が見えにくくなります。</translation>
    </message>
    <message>
        <source>MICROWAVES_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;さざ波&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;波の上の細かなさざ波の強さです。</translation>
    </message>
    <message>
        <source>BRIGHTNESS_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;明るさ&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水面の光のきらめきの明るさです。</translation>
    </message>
    <message>
        <source>VERTICAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;垂直シフト&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;きらめきを地平線側または手前側へ移動します。</translation>
    </message>
    <message>
        <source>HORIZONTAL_SHIFT_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;水平シフト&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;きらめきを左右に移動します。</translation>
    </message>
    <message>
        <source>WATER_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;水の色です。色見本をクリックすると別の色を選べます。</translation>
    </message>
    <message>
        <source>GLARE_COLOR_PARAM_HINT</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;色&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;きらめきの色です。色見本をクリックすると別の色を選べます。</translation>
    </message>
    <message>
        <source>Water_HINT</source>
        <translation>配置した地平線の下に、波と映り込みのある水面を描きます。</translation>
    </message>
</context>
<context>
    <name>Zelto::Document::Filters::Water</name>
    <message>
        <source>Horizon tool</source>
        <translation>地平線ツール</translation>
    </message>
    <message>
        <source>Horizon tool status tip</source>
        <translation>&lt;font color="#18115A"&gt;&lt;b&gt;地平線ツール&lt;/b&gt;&lt;/font&gt;&lt;br&gt;&lt;br&gt;画像内をドラッグして地平線を配置します。線より下が水面になります。</translation>
    </message>
</context>
</TS>
