<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Actions</name>
    <message>
        <location filename="../../src/window/Actions.cpp" line="131"/>
        <source>New stowbox</source>
        <translation>新しい stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="132"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="134"/>
        <source>Add files in stowbox</source>
        <translation>stowbox にファイルを追加</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="135"/>
        <source>Add files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="137"/>
        <source>Add directories in stowbox</source>
        <translation>stowbox にディレクトリを追加</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="138"/>
        <source>Add folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="139"/>
        <source>Remove selected items</source>
        <translation>選択した項目を削除</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="140"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="142"/>
        <source>Move selected items</source>
        <translation>選択した項目を移動</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="143"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="144"/>
        <source>Save stowbox</source>
        <translation>stowbox を保存</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="145"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="147"/>
        <source>Create stowbox...</source>
        <translation>stowbox を作成...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="148"/>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="149"/>
        <source>Extract stowbox in...</source>
        <translation>stowbox の展開先...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="150"/>
        <location filename="../../src/window/Actions.cpp" line="153"/>
        <source>Extract</source>
        <translation>展開</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="152"/>
        <source>Extract selected items in...</source>
        <translation>選択した項目の展開先...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="154"/>
        <source>Search in stowbox</source>
        <translation>stowbox 内を検索</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="155"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="157"/>
        <source>About program %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="158"/>
        <location filename="../../src/window/Actions.cpp" line="161"/>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="160"/>
        <source>Info about stowbox</source>
        <translation>stowbox の情報</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="163"/>
        <source>Run diagnostics...</source>
        <translation>診断を実行...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="164"/>
        <source>Rebuild indexes...</source>
        <translation>インデックスを再構築...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="165"/>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="166"/>
        <source>Show log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="168"/>
        <source>Support us</source>
        <translation>ご支援のお願い</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="169"/>
        <source>Support</source>
        <translation>支援</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="170"/>
        <source>Settings...</source>
        <translation>設定...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="171"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="173"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="175"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="176"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="177"/>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="220"/>
        <source>The stowbox is a vault: extracting to disk is forbidden</source>
        <translation>この stowbox は金庫です: ディスクへの展開は禁止されています</translation>
    </message>
</context>
<context>
    <name>AuthorEditDialod</name>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="54"/>
        <source>Author information</source>
        <translation>作成者情報</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="59"/>
        <source>Stowbox author details</source>
        <translation>stowbox の作成者情報</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="66"/>
        <source>Enter your name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="67"/>
        <source>Enter copyright</source>
        <translation>著作権表示を入力してください</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>You can use plain text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>or</source>
        <translation>または</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>HTML markup</source>
        <translation>HTML マークアップを使用できます</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="79"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="80"/>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="81"/>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="82"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>ContainerFile</name>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="20"/>
        <source>The container file is read-only.</source>
        <translation>コンテナーファイルは読み取り専用です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="33"/>
        <source>File could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="203"/>
        <source>The query is too short to search.</source>
        <translation>検索語が短すぎて検索できません。</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="205"/>
        <source>&lt;b&gt;1&lt;/b&gt; item found</source>
        <translation>&lt;b&gt;1&lt;/b&gt; 件の項目が見つかりました</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="207"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found, first &lt;b&gt;%2&lt;/b&gt; shown</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 件の項目が見つかりました。最初の &lt;b&gt;%2&lt;/b&gt; 件を表示しています</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="209"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; 件の項目が見つかりました</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="215"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in</source>
        <translation>&lt;b&gt;「%1」&lt;/b&gt;の検索対象:</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="218"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in this stowbox.</source>
        <translation>この stowbox 内で&lt;b&gt;「%1」&lt;/b&gt;を検索します。</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="244"/>
        <source>Search all</source>
        <translation>すべて検索</translation>
    </message>
</context>
<context>
    <name>CreateStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="77"/>
        <source>Container options</source>
        <translation>コンテナーのオプション</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="89"/>
        <source>Name stowbox:</source>
        <translation>stowbox の名前:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="94"/>
        <source>Path...</source>
        <translation>パス...</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="107"/>
        <source>Divide into parts</source>
        <translation>分割する</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="129"/>
        <source>Set password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="130"/>
        <source>Author details</source>
        <translation>作成者情報</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="142"/>
        <source>Vault</source>
        <translation>金庫</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="143"/>
        <source>Read only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="147"/>
        <source>A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and locks read-only. The flags cannot be removed later.</source>
        <translation>金庫は読み取り専用に加えて展開も禁止します: 展開、指定先への展開、すべて展開は拒否され、プレビューはレコードをメモリーにのみ読み込み、変更も禁止されます。金庫をオンにすると読み取り専用も設定され、固定されます。これらのフラグは後から解除できません。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="152"/>
        <source>The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are rejected. Extracting, viewing and searching still work. The flag cannot be removed later.</source>
        <translation>作成後は stowbox を変更できません: 追加、削除、名前の変更、移動、保存は拒否されます。展開、表示、検索は引き続き使用できます。このフラグは後から解除できません。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>No stowbox path</source>
        <translation>stowbox のパスがありません</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>Enter or choose the path of the new stowbox.</source>
        <translation>新しい stowbox のパスを入力または選択してください。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="240"/>
        <source>The path names a folder</source>
        <translation>パスはフォルダーを指しています</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="241"/>
        <source>A folder exists at
%1
Choose another name for the stowbox.</source>
        <translation>次の場所にフォルダーが存在します:
%1
stowbox に別の名前を付けてください。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="247"/>
        <source>The file already exists</source>
        <translation>ファイルは既に存在します</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="248"/>
        <source>%1
already exists. Replace it with the new stowbox?</source>
        <translation>%1
は既に存在します。新しい stowbox で置き換えますか？</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="265"/>
        <source>The part size is too small</source>
        <translation>分割サイズが小さすぎます</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="266"/>
        <source>A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts.</source>
        <translation>各部分は 1 MB 以上必要です。より大きいサイズを選ぶか、分割をオフにしてください。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="274"/>
        <source>Create the stowbox as a vault?</source>
        <translation>stowbox を金庫として作成しますか？</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="277"/>
        <source>A vault forbids extracting its contents to disk and implies read-only. The flags are written to the container header and cannot be removed later — only repacking without them produces a modifiable copy.</source>
        <translation>金庫では内容をディスクへ展開することが禁止され、読み取り専用にもなります。フラグはコンテナーのヘッダーに書き込まれ、後から解除できません — 変更可能なコピーを得るには、フラグなしで再パックするしかありません。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="327"/>
        <source>Save Stowbox</source>
        <translation>stowbox を保存</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="328"/>
        <source>Stowboxes (*.%1)</source>
        <translation>stowbox (*.%1)</translation>
    </message>
</context>
<context>
    <name>DiagnosticDialog</name>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="16"/>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="24"/>
        <source>The stowbox %1 is checked for integrity and errors...</source>
        <translation>stowbox %1 の整合性とエラーを確認しています...</translation>
    </message>
</context>
<context>
    <name>DonateCoinDialog</name>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="87"/>
        <source>Copy address</source>
        <translation>アドレスをコピー</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="102"/>
        <source>Amount</source>
        <translation>金額</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="120"/>
        <source>Generate QR Code</source>
        <translation>QR コードを生成</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="145"/>
        <source>Failed to generate QR code.</source>
        <translation>QR コードを生成できませんでした。</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Create new directory</source>
        <translation>新しいディレクトリを作成</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Enter name:</source>
        <translation>名前を入力:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="88"/>
        <source>New directory</source>
        <translation>新しいディレクトリ</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="93"/>
        <source>The directory &quot;%1&quot; cannot be created.</source>
        <translation>ディレクトリ「%1」を作成できません。</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="103"/>
        <source>Create directory error!</source>
        <translation>ディレクトリの作成エラー!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="128"/>
        <source>Create in</source>
        <translation>作成先</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="129"/>
        <source>Symlink for %1</source>
        <translation>%1 へのシンボリックリンク</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="141"/>
        <source>Create new symlink</source>
        <translation>新しいシンボリックリンクを作成</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="142"/>
        <source>Enter symlink name:</source>
        <translation>シンボリックリンクの名前を入力:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="153"/>
        <source>The symlink &quot;%1&quot; cannot be created.</source>
        <translation>シンボリックリンク「%1」を作成できません。</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="160"/>
        <source>Create symlink error!</source>
        <translation>シンボリックリンクの作成エラー!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="164"/>
        <source>Can&apos;t create symlink &quot;%1&quot;</source>
        <translation>シンボリックリンク「%1」を作成できません</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="187"/>
        <source>Move to</source>
        <translation>移動先</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="188"/>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="227"/>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="243"/>
        <source>Failed to move files...</source>
        <translation>ファイルを移動できませんでした...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="228"/>
        <source>A directory cannot be moved into itself or into its own subdirectory:</source>
        <translation>ディレクトリをそれ自身やそのサブディレクトリへ移動することはできません:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="258"/>
        <source>Failed to move the following files</source>
        <translation>次のファイルを移動できませんでした</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="30"/>
        <source>Follow the link</source>
        <translation>リンク先へ移動</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="45"/>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="51"/>
        <source>Create a symbolic link</source>
        <translation>シンボリックリンクを作成</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="56"/>
        <source>Create directory</source>
        <translation>ディレクトリを作成</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerSearch.cpp" line="57"/>
        <source>Location: %1</source>
        <translation>場所: %1</translation>
    </message>
</context>
<context>
    <name>FileManagerDialog</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="50"/>
        <source>In root</source>
        <translation>ルートへ</translation>
    </message>
</context>
<context>
    <name>FilesModel</name>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="275"/>
        <location filename="../../src/browser/FilesModel.cpp" line="287"/>
        <source>Rename...</source>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="277"/>
        <source>The name &quot;%1&quot; cannot be used.</source>
        <translation>名前「%1」は使用できません。</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="288"/>
        <source>The name &quot;%1&quot; could not be used.</source>
        <translation>名前「%1」を使用できませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="291"/>
        <source>It may already be taken in this directory.</source>
        <translation>このディレクトリで既に使われている可能性があります。</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="26"/>
        <source>Image is too large to preview (%1 × %2).</source>
        <translation>画像が大きすぎるためプレビューできません (%1 × %2)。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="149"/>
        <source>There is not enough memory to show this image of %1 × %2: decoding it takes %3.</source>
        <translation>この %1 × %2 の画像を表示するにはメモリーが不足しています。デコードには %3 が必要です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="33"/>
        <location filename="../../src/preview/ImageView.cpp" line="172"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File is not available.</source>
        <translation>ファイルを利用できません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="34"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="35"/>
        <source>Unable to decode image.</source>
        <translation>画像をデコードできません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="78"/>
        <source>Previous file</source>
        <translation>前のファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="79"/>
        <source>Next file</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="80"/>
        <source>Fit to window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="84"/>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="87"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="91"/>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="93"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="181"/>
        <source>File is empty.</source>
        <translation>ファイルは空です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="199"/>
        <source>Image viewer</source>
        <translation>画像ビューアー</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="235"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="239"/>
        <source>The stowbox is a vault: its contents cannot be copied to the clipboard.</source>
        <translation>この stowbox は金庫です: 内容をクリップボードにコピーすることはできません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp"/>
        <source>This image is damaged: only part of it could be shown.</source>
        <translation>この画像は破損しています。一部のみ表示できました。</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="96"/>
        <source>About program %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="109"/>
        <source>Application version:</source>
        <translation>アプリケーションのバージョン:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="110"/>
        <source>libVeltra version:</source>
        <translation>libVeltra のバージョン:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="111"/>
        <source>Release date:</source>
        <translation>リリース日:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="124"/>
        <source>Copyright © 2026 stowbox.org. All rights reserved.</source>
        <translation>Copyright © 2026 stowbox.org. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="136"/>
        <source>Universal cross-platform stowbox with the ability to encrypt and compressed data</source>
        <translation>データの暗号化と圧縮に対応したユニバーサルなクロスプラットフォーム stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="141"/>
        <source>What&apos;s new in %1:</source>
        <translation>%1 の新機能:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="154"/>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
</context>
<context>
    <name>InfoFileDialog</name>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="76"/>
        <source>%1 - properties</source>
        <translation>%1 - プロパティ</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="102"/>
        <source>Not define</source>
        <translation>未定義</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="104"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="106"/>
        <source>Catalog</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="108"/>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="109"/>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Contains:</source>
        <translation>内容:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Catalogs: %1; Files: %2; Links: %3</source>
        <translation>ディレクトリ: %1、ファイル: %2、リンク: %3</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="125"/>
        <source>Size:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="126"/>
        <source>%1 (%2B)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="129"/>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="132"/>
        <source>Link to:</source>
        <translation>リンク先:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="134"/>
        <source>Undefined</source>
        <translation>未定義</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="136"/>
        <source>Modified:</source>
        <translation>更新日時:</translation>
    </message>
</context>
<context>
    <name>InfoStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="49"/>
        <source>About stowbox</source>
        <translation>stowbox について</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="64"/>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="66"/>
        <source>System:</source>
        <translation>システム:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="68"/>
        <source>Create:</source>
        <translation>作成:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="70"/>
        <source>Update:</source>
        <translation>更新:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>File dates:</source>
        <translation>ファイルの日時:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>modification time</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>packing time</source>
        <translation>パック日時</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <source>Encryption:</source>
        <translation>暗号化:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>Read-only:</source>
        <translation>読み取り専用:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>Vault:</source>
        <translation>金庫:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>extracting to disk is forbidden</source>
        <translation>ディスクへの展開は禁止されています</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="80"/>
        <source>Author:</source>
        <translation>作成者:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="82"/>
        <source>Contacts:</source>
        <translation>連絡先:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="84"/>
        <source>Copyright:</source>
        <translation>著作権:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="89"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="101"/>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="125"/>
        <source>License agreement</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="116"/>
        <source>License text is unavailable.</source>
        <translation>ライセンス文を表示できません。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="127"/>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="129"/>
        <source>Accept the agreement</source>
        <translation>契約に同意する</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="131"/>
        <source>Discard</source>
        <translation>拒否</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="104"/>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="105"/>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="106"/>
        <source>Message</source>
        <translation>メッセージ</translation>
    </message>
</context>
<context>
    <name>LogViewerDialog</name>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="40"/>
        <source>Viewing logs</source>
        <translation>ログの表示</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="67"/>
        <source>Save to file</source>
        <translation>ファイルに保存</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="136"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>Save logs</source>
        <translation>ログを保存</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="137"/>
        <source>Logs (*.%1)</source>
        <translation>ログ (*.%1)</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>The log could not be saved.</source>
        <translation>ログを保存できませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="148"/>
        <source>Nothing was written to:
%1</source>
        <translation>次の場所には何も書き込まれませんでした:
%1</translation>
    </message>
</context>
<context>
    <name>MainInfoWidget</name>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="64"/>
        <source>Drag files or stowbox here,</source>
        <translation>ここにファイルまたは stowbox をドラッグするか、</translation>
    </message>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="65"/>
        <source>or select the desired actions from the control panel</source>
        <translation>コントロールパネルから目的の操作を選択してください</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp"/>
        <source>The files were extracted.</source>
        <translation>ファイルを展開しました。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="115"/>
        <source>%1 [read-only]</source>
        <translation>%1 [読み取り専用]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="117"/>
        <source>%1 [vault]</source>
        <translation>%1 [金庫]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="42"/>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="50"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="167"/>
        <source>Extract files...</source>
        <translation>ファイルを展開...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="45"/>
        <source>Are you sure you want to reset all changes and create a new stowbox?</source>
        <translation>すべての変更を破棄して新しい stowbox を作成しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="49"/>
        <source>Are you sure you want to close the stowbox and create a new stowbox?</source>
        <translation>stowbox を閉じて新しい stowbox を作成しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="54"/>
        <source>Crete new stowbox?</source>
        <translation>新しい stowbox を作成しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="60"/>
        <source>Open files</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="73"/>
        <source>Open directory</source>
        <translation>ディレクトリを開く</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="88"/>
        <source>The stowbox into which you want to add files is divided into parts. Files will be added directly to the container and written to disk.</source>
        <translation>ファイルを追加しようとしている stowbox は分割されています。ファイルはコンテナーに直接追加され、ディスクに書き込まれます。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="90"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="216"/>
        <source>The operation will take some time. Continue?</source>
        <translation>この操作には時間がかかります。続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="91"/>
        <source>Adding files</source>
        <translation>ファイルを追加しています</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>Scanning files in a directory...</source>
        <translation>ディレクトリ内のファイルをスキャンしています...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>File preparation</source>
        <translation>ファイルの準備</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="109"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="120"/>
        <source>Failed to add...</source>
        <translation>追加に失敗しました...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="110"/>
        <source>Failed to add the following paths</source>
        <translation>次のパスを追加できませんでした</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="122"/>
        <source>Failed to add the following items</source>
        <translation>次の項目を追加できませんでした</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="146"/>
        <source>New files will be append to %1.%2.&lt;br&gt;Continue?</source>
        <translation>新しいファイルを %1.%2 に追加します。&lt;br&gt;続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="148"/>
        <source>Some files will be removed from %1.%2.&lt;br&gt;Continue?</source>
        <translation>一部のファイルを %1.%2 から削除します。&lt;br&gt;続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="150"/>
        <source>The changes made will be written to %1.%2.&lt;br&gt;Continue?</source>
        <translation>変更内容を %1.%2 に書き込みます。&lt;br&gt;続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="154"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="175"/>
        <source>Save stowbox...</source>
        <translation>stowbox を保存しています...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="187"/>
        <source>Save stowbox error!</source>
        <translation>stowbox の保存エラー!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="188"/>
        <source>Can&apos;t save stowbox. Path: 
%1</source>
        <translation>stowbox を保存できません。パス: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="214"/>
        <source>The stowbox from which you want to delete files is divided into parts. Files will be deleted directly from the container and written to disk.</source>
        <translation>ファイルを削除しようとしている stowbox は分割されています。ファイルはコンテナーから直接削除され、変更はディスクに書き込まれます。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="217"/>
        <source>Deleting files</source>
        <translation>ファイルを削除しています</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="230"/>
        <source>Delete...</source>
        <translation>削除...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="232"/>
        <source>The following items will be removed:</source>
        <translation>次の項目が削除されます:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="242"/>
        <source>Delete files...</source>
        <translation>ファイルを削除...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="253"/>
        <source>Failed to delete...</source>
        <translation>削除に失敗しました...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="254"/>
        <source>Failed to remove the following items</source>
        <translation>次の項目を削除できませんでした</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="38"/>
        <source>Failed to unpack files...</source>
        <translation>ファイルを展開できませんでした...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="39"/>
        <source>Failed to unpack the following files</source>
        <translation>次のファイルを展開できませんでした</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="37"/>
        <source>The extraction was cancelled. These items were not extracted</source>
        <translation>展開はキャンセルされました。次の項目は展開されていません</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="67"/>
        <source>Diagnostic...</source>
        <translation>診断...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="78"/>
        <source>Diagnostic</source>
        <translation>診断</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <source>Diagnostic process completed successfully!</source>
        <translation>診断が正常に完了しました!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="79"/>
        <source>Errors were detected during the diagnostic process.</source>
        <translation>診断中にエラーが検出されました。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="85"/>
        <source>Rebuild indexes</source>
        <translation>インデックスの再構築</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="86"/>
        <source>During the process of rebuilding indexes, the Stowbox will be rewritten on disk</source>
        <translation>インデックスの再構築中、stowbox はディスク上で書き直されます</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="87"/>
        <source>The process may take a long time. Continue?</source>
        <translation>処理に長い時間がかかる場合があります。続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="91"/>
        <source>Rebuild indexes...</source>
        <translation>インデックスを再構築...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="98"/>
        <source>Rebuild indexes process completed successfully!</source>
        <translation>インデックスの再構築が正常に完了しました!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="102"/>
        <source>Errors were detected during the rebuilding indexes.</source>
        <translation>インデックスの再構築中にエラーが検出されました。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="25"/>
        <source>Are you sure you want to reset all changes and open %1?</source>
        <translation>すべての変更を破棄して %1 を開きますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="27"/>
        <source>Are you sure you want to close the stowbox and open %1?</source>
        <translation>stowbox を閉じて %1 を開きますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="29"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Enter password:</source>
        <translation>パスワードを入力:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="45"/>
        <source>Loading stowbox...</source>
        <translation>stowbox を読み込んでいます...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="71"/>
        <source>This stowbox was created by an older application version</source>
        <translation>この stowbox は古いバージョンのアプリケーションで作成されました</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="72"/>
        <source>The container format of previous versions is not supported: create a new archive with this version. The exact reason is in the log.</source>
        <translation>以前のバージョンのコンテナー形式はサポートされていません: このバージョンで新しいアーカイブを作成してください。正確な理由はログに記録されています。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="75"/>
        <source>Read stowbox error</source>
        <translation>stowbox の読み込みエラー</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="76"/>
        <source>Can&apos;t read stowbox: 
%1</source>
        <translation>stowbox を読み込めません: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="77"/>
        <source>Possible reasons: a wrong password, a damaged container, or a container written by a newer library version — the latter happens when the shell is rolled back to an older build, and updating the application opens it again. The exact reason is in the log.</source>
        <translation>考えられる原因: パスワードの誤り、コンテナーの破損、または新しいバージョンのライブラリで書き込まれたコンテナー — 後者はアプリケーションを古いビルドに戻したときに起こり、アプリケーションを更新すると再び開けるようになります。正確な理由はログに記録されています。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="94"/>
        <source>Enter password again</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="71"/>
        <source>Create stowbox...</source>
        <translation>stowbox を作成...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="88"/>
        <source>Create stowbox error!</source>
        <translation>stowbox の作成エラー!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="89"/>
        <source>Can&apos;t create stowbox. Path: 
%1</source>
        <translation>stowbox を作成できません。パス: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="97"/>
        <source>A file named
%1
appeared while the stowbox was being written and was left as it is. The stowbox was not created and nothing was replaced. To create it, add its files again and choose another name.</source>
        <translation>ファイル
%1
が stowbox の書き込み中に作成されたため、そのまま残しました。stowbox は作成されず、何も置き換えられていません。作成するには、ファイルをもう一度追加して別の名前を選んでください。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="39"/>
        <source>Archive parts are missing</source>
        <translation>アーカイブのパートが見つかりません</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Archive parts belong to another container</source>
        <translation>アーカイブのパートが別のコンテナーのものです</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: the files of parts %1 next to the container belong to another container. Put this container&apos;s own parts in their place and repeat the extraction.</source>
        <translation>展開は開始されませんでした: コンテナーの隣にあるパート %1 のファイルは別のコンテナーのものです。このコンテナー自身のパートをその場所に置いてから、もう一度展開してください。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: parts %1 are missing, and the files of parts %2 next to the container belong to another container. Put this container&apos;s own parts next to it and repeat the extraction.</source>
        <translation>展開は開始されませんでした: パート %1 が見つからず、コンテナーの隣にあるパート %2 のファイルは別のコンテナーのものです。このコンテナー自身のパートを隣に置いてから、もう一度展開してください。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="40"/>
        <source>Extraction was not started: parts %1 are missing. Put them next to the container and repeat the extraction.</source>
        <translation>展開は開始されませんでした: パート %1 が見つかりません。コンテナーの隣に置いてから、もう一度展開してください。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="49"/>
        <source>Extraction options</source>
        <translation>展開オプション</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="51"/>
        <source>Delete parts after extraction</source>
        <translation>展開後にパートを削除</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="54"/>
        <source>A part is deleted when all its data has been extracted; the archive tree and sizes do not change. Repeating the extraction of the same files will require the original parts: the operation cannot be undone.</source>
        <translation>パートは、そのデータがすべて展開された時点で削除されます。アーカイブのツリーとサイズは変わりません。同じファイルをもう一度展開するには元のパートが必要です: この操作は元に戻せません。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="73"/>
        <source>Extract stowbox to...</source>
        <translation>stowbox の展開先...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="90"/>
        <source>Continue the interrupted extraction?</source>
        <translation>中断された展開を再開しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="91"/>
        <source>Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).</source>
        <translation>前回の展開は中断されました: %1% (%3 件中 %2 件のレコード、%5 中 %4)。</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="96"/>
        <source>Continue</source>
        <translation>再開</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="97"/>
        <source>Start over</source>
        <translation>最初からやり直す</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="116"/>
        <source>Extract stowbox...</source>
        <translation>stowbox を展開...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="128"/>
        <source>Unpack stowbox error!</source>
        <translation>stowbox の展開エラー!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="129"/>
        <source>Can&apos;t unpack stowbox. Path: 
%1</source>
        <translation>stowbox を展開できません。パス: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="136"/>
        <source>Extract file(s) to...</source>
        <translation>ファイルの展開先...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to reset all changes and exit?</source>
        <translation>すべての変更を破棄して終了しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to discard the unsaved changes and exit?</source>
        <translation>保存されていない変更を破棄して終了しますか？</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="87"/>
        <source>Vinyl</source>
        <translation>レコード</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="88"/>
        <source>Particles</source>
        <translation>パーティクル</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="89"/>
        <source>Radial spectrum</source>
        <translation>円形スペクトラム</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="90"/>
        <source>Oscilloscope</source>
        <translation>オシロスコープ</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="91"/>
        <source>No animation</source>
        <translation>アニメーションなし</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="161"/>
        <source>Previous file</source>
        <translation>前のファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="162"/>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="163"/>
        <source>Next file</source>
        <translation>次のファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="182"/>
        <source>Position</source>
        <translation>再生位置</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="192"/>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="199"/>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="201"/>
        <source>Fullscreen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="46"/>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="106"/>
        <source>File is not available.</source>
        <translation>ファイルを利用できません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="57"/>
        <source>File could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>File is empty.</source>
        <translation>ファイルは空です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="122"/>
        <source>Media player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="192"/>
        <source>Unable to play media.</source>
        <translation>メディアを再生できません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is played.</source>
        <translation>この動画は表示できません: このコンピューターには %1 の映像のデコーダーがありません。音声だけが再生されます。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends at %1 of %2: the rest of its data is missing.</source>
        <translation>ファイルは %2 中 %1 で終わっています。残りのデータがありません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends early: the rest of its data is missing.</source>
        <translation>ファイルは途中で終わっています。残りのデータがありません。</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="65"/>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="66"/>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="67"/>
        <source>Parameters</source>
        <translation>オプション</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="68"/>
        <source>Reference</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="69"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="70"/>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
</context>
<context>
    <name>OpenWithDialog</name>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="71"/>
        <source>Open with</source>
        <translation>プログラムから開く</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="90"/>
        <source>Unknown file</source>
        <translation>不明なファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="93"/>
        <source>This file type is not recognized. Choose how to open it.</source>
        <translation>このファイルの種類は認識されません。開く方法を選択してください。</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Text viewer</source>
        <translation>テキストビューアー</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Open as plain text</source>
        <translation>プレーンテキストとして開く</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Image viewer</source>
        <translation>画像ビューアー</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Open as an image</source>
        <translation>画像として開く</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Media player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Open as audio/video</source>
        <translation>音声/動画として開く</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>read</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>write</source>
        <translation>書き込み</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="45"/>
        <source>Buffer: %1 %2</source>
        <translation>バッファー: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="47"/>
        <source>Max: %1</source>
        <translation>最大: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="175"/>
        <source>Processed: %1</source>
        <translation>処理済み: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="179"/>
        <source>Speed: %1/s</source>
        <translation>速度: %1/s</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="183"/>
        <source>Ratio: %1%</source>
        <translation>圧縮率: %1%</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="195"/>
        <source>Attention !!!</source>
        <translation>注意!!!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="196"/>
        <source>Do you really want to cancel? &lt;br&gt;All operations will be interrupted!</source>
        <translation>本当にキャンセルしますか？ &lt;br&gt;すべての操作が中断されます!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="214"/>
        <source>Interrupted...</source>
        <translation>中断しました...</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>days</source>
        <translation>日</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>hours</source>
        <translation>時間</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>months</source>
        <translation>か月</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>years</source>
        <translation>年</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>minute</source>
        <translation>分</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>day</source>
        <translation>日</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>month</source>
        <translation>か月</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>year</source>
        <translation>年</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is already in the stowbox, so it was not added again. Rename the file, or delete the stored one first.</source>
        <translation>%1 は既に stowbox 内にあるため、再度追加されませんでした。ファイルの名前を変更するか、先に格納済みのファイルを削除してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program moved the destination %1 while the files were extracted: the extracted files are all in %2.</source>
        <translation>ファイルの展開中に別のプログラムが展開先 %1 を移動しました。展開されたファイルはすべて %2 にあります。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder an earlier extraction left behind. It may hold files that extraction was replacing: look into it, keep what is yours, then delete it.</source>
        <translation>%1 は以前の展開で残されたフォルダーです。その展開で置き換え中だったファイルが含まれている可能性があります。内容を確認し、自分のファイルを残してから削除してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>You may not write there, so nothing could be written. Choose a folder you may write to.</source>
        <translation>その場所への書き込み権限がないため、何も書き込めませんでした。書き込み可能なフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk is full, so not everything could be written. Free some space on it, or choose a folder on another disk.</source>
        <translation>ディスクがいっぱいのため、すべてを書き込めませんでした。ディスクの空き領域を増やすか、別のディスク上のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk can only be read, so nothing could be written to it. Choose a folder on another disk.</source>
        <translation>ディスクは読み取り専用のため、何も書き込めませんでした。別のディスク上のフォルダーを選択してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder that is not empty, so the item of that name was not put in its place. Move or rename the folder, then extract again.</source>
        <translation>%1 は空でないフォルダーのため、同じ名前の項目をその場所に置けませんでした。フォルダーを移動するか名前を変更してから、もう一度展開してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox file is missing: it was deleted or moved after it was opened. Put it back, or open it where it is now.</source>
        <translation>stowbox ファイルが見つかりません。開いた後に削除または移動されました。元の場所に戻すか、現在の場所で開いてください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox was changed by another program since it was opened, so its files cannot be read from it. Open it again.</source>
        <translation>この stowbox は開いた後に別のプログラムによって変更されたため、ファイルを読み取れません。もう一度開いてください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.</source>
        <translation>別のプログラムが現在この stowbox を保存しているため、何も書き込まれませんでした。完了してからもう一度お試しください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is reading this stowbox right now, so nothing was written. Save again once that program has closed it.</source>
        <translation>別のプログラムが現在この stowbox を読み込んでいるため、何も書き込まれませんでした。そのプログラムが閉じてからもう一度保存してください。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp" line="31"/>
        <source>The stowbox was changed by another program since it was opened, so nothing was written. Open it again before saving changes to it.</source>
        <translation>この stowbox は開いた後に別のプログラムによって変更されたため、何も書き込まれませんでした。変更を保存する前に、もう一度開いてください。</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="38"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="39"/>
        <source>Kb</source>
        <translation>KB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="40"/>
        <source>Mb</source>
        <translation>MB</translation>
    </message>
    <message>
        <location filename="../../src/core/AppSettings.cpp" line="41"/>
        <source>Gb</source>
        <translation>GB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="17"/>
        <source>The name cannot be empty.</source>
        <translation>名前を空にすることはできません。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="19"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>名前「%1」は使用できません。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="23"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>文字「%1」は名前に使用できません。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="31"/>
        <source>The name is too long: %1 bytes in UTF-8, at most %2 are allowed.</source>
        <translation>名前が長すぎます: UTF-8 で %1 バイトです。使用できるのは最大 %2 バイトです。</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="14"/>
        <source>%1  B</source>
        <translation>%1  B</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="16"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="17"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="18"/>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersSize.cpp" line="19"/>
        <source>%1 TB</source>
        <translation>%1 TB</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="54"/>
        <source>The file %1 is large: %2.</source>
        <translation>ファイル %1 は大きいです: %2。</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="56"/>
        <source>Opening it takes at least %1 of memory. Continue?</source>
        <translation>開くには少なくとも %1 のメモリーが必要です。続行しますか？</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="24"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="58"/>
        <source>INFO</source>
        <translation>情報</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="25"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="59"/>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="26"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="60"/>
        <source>ERROR</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>QPushButton</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="86"/>
        <location filename="../../src/browser/FilesModel.cpp" line="278"/>
        <location filename="../../src/browser/FilesModel.cpp" line="293"/>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="48"/>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="85"/>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="34"/>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="95"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="37"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="54"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="110"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="85"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="149"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="59"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="54"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="90"/>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="96"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="38"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="60"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="98"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="295"/>
        <source>Show more...</source>
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="58"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="198"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="59"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="199"/>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="160"/>
        <source>More details...</source>
        <translation>詳細...</translation>
    </message>
</context>
<context>
    <name>SearchFilesModel</name>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Modified</source>
        <translation>更新日時</translation>
    </message>
</context>
<context>
    <name>SearchLine</name>
    <message>
        <location filename="../../src/window/SearchLine.cpp" line="14"/>
        <source>Srearch...</source>
        <translation>検索...</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="35"/>
        <source>Setting encryption options</source>
        <translation>暗号化オプションの設定</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="50"/>
        <source>Password mismatch!</source>
        <translation>パスワードが一致しません!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="57"/>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="58"/>
        <source>Confirm password:</source>
        <translation>パスワードの確認:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="60"/>
        <source>Show password</source>
        <translation>パスワードを表示</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="70"/>
        <source>Encryption size:</source>
        <translation>暗号化サイズ:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="24"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="31"/>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="98"/>
        <source>Author</source>
        <translation>作成者</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="32"/>
        <source>Stowbox</source>
        <translation>Stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="50"/>
        <source>The part size is too small</source>
        <translation>分割サイズが小さすぎます</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="52"/>
        <source>A part must hold at least 1 Mb. Choose a larger default part size, or 0 to create stowboxes without parts.</source>
        <translation>各部分は 1 MB 以上必要です。既定の分割サイズをより大きくするか、0 にして分割なしの stowbox を作成してください。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset to default</source>
        <translation>既定値に戻す</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset settings to default?</source>
        <translation>設定を既定値に戻しますか？</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="79"/>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="80"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="103"/>
        <source>Attention!</source>
        <translation>注意!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="104"/>
        <source>Changing the settings in this window may break the stowbox during creation. When changing these parameters, you must understand why you are doing this and what result you want to get.&lt;br&gt;If unsuccessful, you can return to the default settings by clicking the appropriate button.</source>
        <translation>このウィンドウで設定を変更すると、作成時に stowbox が壊れる可能性があります。これらのパラメーターを変更する場合は、その理由と得たい結果を理解している必要があります。&lt;br&gt;うまくいかない場合は、該当するボタンをクリックして既定の設定に戻せます。</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="111"/>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="86"/>
        <source>Stowbox author details</source>
        <translation>stowbox の作成者情報</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="88"/>
        <source>Enter your name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="90"/>
        <source>Enter copyright</source>
        <translation>著作権表示を入力してください</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="99"/>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="100"/>
        <source>Contacts</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="101"/>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="112"/>
        <source>Stowbox settings</source>
        <translation>stowbox の設定</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="114"/>
        <source>Enable memory optimization</source>
        <translation>メモリーの最適化を有効にする</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="120"/>
        <source>Default compression method:</source>
        <translation>既定の圧縮方式:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="130"/>
        <source>Split into parts by default:</source>
        <translation>既定で分割する:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="131"/>
        <source>Maximum stowbox size:</source>
        <translation>stowbox の最大サイズ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="132"/>
        <source>Minimum size of one block:</source>
        <translation>1 ブロックの最小サイズ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="133"/>
        <source>Maximum size of one block:</source>
        <translation>1 ブロックの最大サイズ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="134"/>
        <source>Maximum cache size:</source>
        <translation>キャッシュの最大サイズ:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="145"/>
        <source>Default</source>
        <translation>既定</translation>
    </message>
</context>
<context>
    <name>SupportUsDialog</name>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="54"/>
        <source>Support us</source>
        <translation>ご支援のお願い</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="63"/>
        <source>Support our project</source>
        <translation>プロジェクトを支援してください</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="65"/>
        <source>Select Language Mode</source>
        <translation>言語モードの選択</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="79"/>
        <source>No matching languages</source>
        <translation>一致する言語がありません</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="97"/>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="123"/>
        <location filename="../../src/preview/TextView.cpp" line="159"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Plain Text</source>
        <translation>プレーンテキスト</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="133"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Syntax highlighting: %1</source>
        <translation>構文の強調表示: %1</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="57"/>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="64"/>
        <source>Match Case (%1)</source>
        <translation>大文字と小文字を区別 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="66"/>
        <source>Match Whole Word (%1)</source>
        <translation>単語単位で検索 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="68"/>
        <source>Use Regular Expression (%1)</source>
        <translation>正規表現を使用 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="83"/>
        <source>Previous Match (%1)</source>
        <translation>前の一致 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="86"/>
        <source>Next Match (%1)</source>
        <translation>次の一致 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="89"/>
        <source>Close (%1)</source>
        <translation>閉じる (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="207"/>
        <source>Invalid pattern</source>
        <translation>無効なパターン</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="210"/>
        <source>No results</source>
        <translation>結果なし</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2+</source>
        <translation>%1 / %2+</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="127"/>
        <source>File list</source>
        <translation>ファイル一覧</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="143"/>
        <source>Word Wrap (%1)</source>
        <translation>折り返し (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="151"/>
        <source>Find (%1)</source>
        <translation>検索 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="209"/>
        <source>Text viewer</source>
        <translation>テキストビューアー</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="65"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File is not available.</source>
        <translation>ファイルを利用できません。</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="52"/>
        <source>There is not enough memory to show this file: opening it takes at least %1.</source>
        <translation>このファイルを表示するにはメモリーが不足しています。開くには少なくとも %1 が必要です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File could not be read.</source>
        <translation>ファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="81"/>
        <source>File is empty.</source>
        <translation>ファイルは空です。</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="112"/>
        <source>The whole file is loaded into memory: %1.</source>
        <translation>ファイル全体がメモリーに読み込まれます: %1。</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewSidePanel.cpp" line="109"/>
        <source>%1, modified %2</source>
        <translation>%1、更新日時 %2</translation>
    </message>
</context>
<context>
    <name>UpdateNodesDialog</name>
    <message>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="27"/>
        <source>Changes made</source>
        <translation>加えられた変更</translation>
    </message>
</context>
<context>
    <name>UpdateNodesModel</name>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="58"/>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="59"/>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="60"/>
        <source>Target path</source>
        <translation>移動先のパス</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="61"/>
        <source>Source path</source>
        <translation>元のパス</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="81"/>
        <source>Added</source>
        <translation>追加</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="82"/>
        <source>Removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="83"/>
        <source>Moved</source>
        <translation>移動</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="84"/>
        <source>Renamed</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="85"/>
        <source>Link created</source>
        <translation>リンクの作成</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="86"/>
        <source>Fold created</source>
        <translation>フォルダーの作成</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>コンテナーの診断を追加</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>ログ表示ウィンドウを追加</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>アプリケーションのデザインを改善</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>コンテナーを操作する新しいツールを追加しました。コンテナー内で項目の移動、新しいフォルダーの作成、新しいリンク（ショートカット）の作成などが行えるようになりました</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>コンテナーのファイルシステムとの連携を改善</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>プロジェクト支援ウィンドウを追加</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>コンテナーのファイルシステム表示ツリーの不具合を修正</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>コンテナー操作の進行状況ダイアログを改善</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>コンテナー操作時のいくつかの不具合を修正</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>アプリケーションのダイアログのデザインを改善</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>コンテナーの操作におけるいくつかの不具合を修正</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Snappy 圧縮アルゴリズムに対応</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Linux に対応</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>ダブルクリックでテキストと画像を内蔵プレビュー</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>認識できないファイル形式向けの「プログラムから開く」ダイアログ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Windows と macOS でのドラッグ＆ドロップを改善</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Veltra との連携を更新</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>インターフェースの言語を追加</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>内蔵テキストプレビューでの構文ハイライト</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>画像プレビューでのズームとコントロールパネル</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Windows、macOS、Linux で .sbx と .sbp ファイルに専用アイコン</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>.sbx と .sbp ファイルの Linux デスクトップ統合</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>フォルダーの展開時にファイルが空になる不具合を修正</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>大きなファイルは確認のうえファイル全体をプレビュー</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>動画と音声はプレビューのため進行状況付きで一時フォルダーに展開</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>進行状況ダイアログに速度と圧縮率を表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>読み取れないコンテナーは考えられる原因を示し、ログとパスワードの再入力を提示するように</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>読み取り専用コンテナー：変更操作は無効になり、ウィンドウのタイトルにその旨を表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>無効な名前やフォルダーを自身の中へ移動する操作は理由を示して拒否</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>検索は 3 文字から開始。結果は上限付きで、実際の見つかった件数を表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>短すぎる検索語は結果 0 件ではなく、その旨を表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>項目の日付にファイルの更新日時を表示するように</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Apple Silicon 向け macOS ディスクイメージとインストーラーパッケージ</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Apple Silicon でコンソールツールが起動時にクラッシュしなくなりました</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>バイナリはビルドマシンのバージョンではなく macOS 13 向けにビルド</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>macOS アプリケーションに専用のアイコンを同梱</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>ディスクイメージの背景に製品のアートワークを表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>展開後に親フォルダーではなく選択したフォルダーを開くように</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>Linux で展開後にファイルマネージャーが開くようになりました</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>ファイル一覧のリンクには macOS の Finder のような丸いエイリアスバッジを表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>スプラッシュ画面のグループ見出しが再び ORVIK に</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>ディスクに展開せず、コンテナーから直接再生できる内蔵オーディオ・ビデオプレーヤー</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>レコード、パーティクル、放射状スペクトル、オシロスコープ — 選べる音楽ビジュアライザー</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>保管庫：展開を禁止し、メモリからのプレビューのみを許可する読み取り専用コンテナー</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>不足しているパートは部分的な展開を残さず番号で一覧表示</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>中断された展開は再開するか最初からやり直せます</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>「展開後にパートを削除」オプションで処理済みのパートを解放</translation>
    </message>
</context>
<context>
    <name>syntax::Definition</name>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="20"/>
        <source>Sources</source>
        <translation>ソース</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="21"/>
        <source>Scripts</source>
        <translation>スクリプト</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="22"/>
        <source>Markup</source>
        <translation>マークアップ</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="23"/>
        <source>Configuration</source>
        <translation>設定ファイル</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="24"/>
        <source>Other</source>
        <translation>その他</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <location filename="../../src/dialogs/PasswordEntry.cpp"/>
        <source>White space cannot be part of a password.</source>
        <translation>パスワードに空白文字は使用できません。</translation>
    </message>
</context>
</TS>
