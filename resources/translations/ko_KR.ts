<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>Actions</name>
    <message>
        <location filename="../../src/window/Actions.cpp" line="131"/>
        <source>New stowbox</source>
        <translation>새 stowbox</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="132"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="134"/>
        <source>Add files in stowbox</source>
        <translation>stowbox에 파일 추가</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="135"/>
        <source>Add files</source>
        <translation>파일 추가</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="137"/>
        <source>Add directories in stowbox</source>
        <translation>stowbox에 디렉터리 추가</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="138"/>
        <source>Add folder</source>
        <translation>폴더 추가</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="139"/>
        <source>Remove selected items</source>
        <translation>선택한 항목 제거</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="140"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="142"/>
        <source>Move selected items</source>
        <translation>선택한 항목 이동</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="143"/>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="144"/>
        <source>Save stowbox</source>
        <translation>stowbox 저장</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="145"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="147"/>
        <source>Create stowbox...</source>
        <translation>stowbox 만들기...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="148"/>
        <source>Create</source>
        <translation>만들기</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="149"/>
        <source>Extract stowbox in...</source>
        <translation>stowbox 압축 풀기 위치...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="150"/>
        <location filename="../../src/window/Actions.cpp" line="153"/>
        <source>Extract</source>
        <translation>압축 풀기</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="152"/>
        <source>Extract selected items in...</source>
        <translation>선택한 항목 압축 풀기 위치...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="154"/>
        <source>Search in stowbox</source>
        <translation>stowbox에서 검색</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="155"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="157"/>
        <source>About program %1</source>
        <translation>%1 프로그램 정보</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="158"/>
        <location filename="../../src/window/Actions.cpp" line="161"/>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="160"/>
        <source>Info about stowbox</source>
        <translation>stowbox 정보</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="163"/>
        <source>Run diagnostics...</source>
        <translation>진단 실행...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="164"/>
        <source>Rebuild indexes...</source>
        <translation>인덱스 다시 빌드...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="165"/>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="166"/>
        <source>Show log</source>
        <translation>로그 표시</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="168"/>
        <source>Support us</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="169"/>
        <source>Support</source>
        <translation>후원</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="170"/>
        <source>Settings...</source>
        <translation>설정...</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="171"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="173"/>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="175"/>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="176"/>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="177"/>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <location filename="../../src/window/Actions.cpp" line="220"/>
        <source>The stowbox is a vault: extracting to disk is forbidden</source>
        <translation>이 stowbox는 금고입니다: 디스크로 압축을 푸는 것이 금지되어 있습니다</translation>
    </message>
</context>
<context>
    <name>AuthorEditDialod</name>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="54"/>
        <source>Author information</source>
        <translation>작성자 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="59"/>
        <source>Stowbox author details</source>
        <translation>stowbox 작성자 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="66"/>
        <source>Enter your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="67"/>
        <source>Enter copyright</source>
        <translation>저작권 정보를 입력하세요</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>You can use plain text</source>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="76"/>
        <source>HTML markup</source>
        <translation>HTML 마크업을 사용할 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="79"/>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="80"/>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="81"/>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/AuthorEditDialod.cpp" line="82"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>ContainerFile</name>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="20"/>
        <source>The container file is read-only.</source>
        <translation>컨테이너 파일이 읽기 전용입니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ContainerFile.cpp" line="33"/>
        <source>File could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="203"/>
        <source>The query is too short to search.</source>
        <translation>검색어가 너무 짧아 검색할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="205"/>
        <source>&lt;b&gt;1&lt;/b&gt; item found</source>
        <translation>항목 &lt;b&gt;1&lt;/b&gt;개를 찾았습니다</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="207"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found, first &lt;b&gt;%2&lt;/b&gt; shown</source>
        <translation>항목 &lt;b&gt;%1&lt;/b&gt;개를 찾았습니다. 처음 &lt;b&gt;%2&lt;/b&gt;개를 표시합니다</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="209"/>
        <source>&lt;b&gt;%1&lt;/b&gt; items found</source>
        <translation>항목 &lt;b&gt;%1&lt;/b&gt;개를 찾았습니다</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="215"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in</source>
        <translation>&lt;b&gt;&quot;%1&quot;&lt;/b&gt; 검색 위치:</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="218"/>
        <source>Search for &lt;b&gt;&quot;%1&quot;&lt;/b&gt; in this stowbox.</source>
        <translation>이 stowbox에서 &lt;b&gt;&quot;%1&quot;&lt;/b&gt; 검색.</translation>
    </message>
    <message>
        <location filename="../../src/browser/ControlPanel.cpp" line="244"/>
        <source>Search all</source>
        <translation>전체 검색</translation>
    </message>
</context>
<context>
    <name>CreateStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="77"/>
        <source>Container options</source>
        <translation>컨테이너 옵션</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="89"/>
        <source>Name stowbox:</source>
        <translation>stowbox 이름:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="94"/>
        <source>Path...</source>
        <translation>경로...</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="107"/>
        <source>Divide into parts</source>
        <translation>분할하기</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="129"/>
        <source>Set password</source>
        <translation>암호 설정</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="130"/>
        <source>Author details</source>
        <translation>작성자 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="142"/>
        <source>Vault</source>
        <translation>금고</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="143"/>
        <source>Read only</source>
        <translation>읽기 전용</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="147"/>
        <source>A vault is read-only plus no extraction: extract, extract-to and unpack-all are rejected, preview reads records into memory only, and modifying is forbidden as well. Checking a vault also sets and locks read-only. The flags cannot be removed later.</source>
        <translation>금고는 읽기 전용에 더해 압축 풀기도 금지합니다: 압축 풀기, 지정 위치에 압축 풀기, 모두 풀기가 거부되고, 미리 보기는 레코드를 메모리로만 읽으며, 수정도 금지됩니다. 금고를 선택하면 읽기 전용도 설정되고 잠깁니다. 이 플래그는 나중에 제거할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="152"/>
        <source>The stowbox cannot be modified after creation: adding, removing, renaming, moving and saving are rejected. Extracting, viewing and searching still work. The flag cannot be removed later.</source>
        <translation>만든 후에는 stowbox를 수정할 수 없습니다: 추가, 제거, 이름 바꾸기, 이동, 저장이 거부됩니다. 압축 풀기, 보기, 검색은 계속 사용할 수 있습니다. 이 플래그는 나중에 제거할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>No stowbox path</source>
        <translation>stowbox 경로 없음</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="230"/>
        <source>Enter or choose the path of the new stowbox.</source>
        <translation>새 stowbox의 경로를 입력하거나 선택하세요.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="240"/>
        <source>The path names a folder</source>
        <translation>경로가 폴더를 가리킵니다</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="241"/>
        <source>A folder exists at
%1
Choose another name for the stowbox.</source>
        <translation>다음 위치에 폴더가 있습니다:
%1
stowbox에 다른 이름을 지정하세요.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="247"/>
        <source>The file already exists</source>
        <translation>파일이 이미 있습니다</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="248"/>
        <source>%1
already exists. Replace it with the new stowbox?</source>
        <translation>%1
이(가) 이미 있습니다. 새 stowbox로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="265"/>
        <source>The part size is too small</source>
        <translation>분할 크기가 너무 작습니다</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="266"/>
        <source>A part must hold at least 1 Mb. Choose a larger size or turn off dividing into parts.</source>
        <translation>각 부분은 1 MB 이상이어야 합니다. 더 큰 크기를 선택하거나 분할을 끄세요.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="274"/>
        <source>Create the stowbox as a vault?</source>
        <translation>stowbox를 금고로 만드시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="277"/>
        <source>A vault forbids extracting its contents to disk and implies read-only. The flags are written to the container header and cannot be removed later — only repacking without them produces a modifiable copy.</source>
        <translation>금고는 내용을 디스크로 압축 푸는 것을 금지하며 읽기 전용을 포함합니다. 플래그는 컨테이너 헤더에 기록되어 나중에 제거할 수 없습니다 — 플래그 없이 다시 압축해야만 수정 가능한 사본이 만들어집니다.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="327"/>
        <source>Save Stowbox</source>
        <translation>stowbox 저장</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/CreateStowboxDialog.cpp" line="328"/>
        <source>Stowboxes (*.%1)</source>
        <translation>stowbox 파일 (*.%1)</translation>
    </message>
</context>
<context>
    <name>DiagnosticDialog</name>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="16"/>
        <source>Diagnostic</source>
        <translation>진단</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DiagnosticDialog.cpp" line="24"/>
        <source>The stowbox %1 is checked for integrity and errors...</source>
        <translation>stowbox %1의 무결성과 오류를 검사하는 중...</translation>
    </message>
</context>
<context>
    <name>DonateCoinDialog</name>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="87"/>
        <source>Copy address</source>
        <translation>주소 복사</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="102"/>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="120"/>
        <source>Generate QR Code</source>
        <translation>QR 코드 생성</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/DonateCoinDialog.cpp" line="145"/>
        <source>Failed to generate QR code.</source>
        <translation>QR 코드를 생성하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>FileManager</name>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Create new directory</source>
        <translation>새 디렉터리 만들기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="87"/>
        <source>Enter name:</source>
        <translation>이름 입력:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="88"/>
        <source>New directory</source>
        <translation>새 디렉터리</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="93"/>
        <source>The directory &quot;%1&quot; cannot be created.</source>
        <translation>디렉터리 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="103"/>
        <source>Create directory error!</source>
        <translation>디렉터리 만들기 오류!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="128"/>
        <source>Create in</source>
        <translation>만들 위치</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="129"/>
        <source>Symlink for %1</source>
        <translation>%1에 대한 심볼릭 링크</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="141"/>
        <source>Create new symlink</source>
        <translation>새 심볼릭 링크 만들기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="142"/>
        <source>Enter symlink name:</source>
        <translation>심볼릭 링크 이름 입력:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="153"/>
        <source>The symlink &quot;%1&quot; cannot be created.</source>
        <translation>심볼릭 링크 &quot;%1&quot;을(를) 만들 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="160"/>
        <source>Create symlink error!</source>
        <translation>심볼릭 링크 만들기 오류!</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="164"/>
        <source>Can&apos;t create symlink &quot;%1&quot;</source>
        <translation>심볼릭 링크 &quot;%1&quot;을(를) 만들 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="187"/>
        <source>Move to</source>
        <translation>이동 위치</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="188"/>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="227"/>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="243"/>
        <source>Failed to move files...</source>
        <translation>파일을 이동하지 못했습니다...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="228"/>
        <source>A directory cannot be moved into itself or into its own subdirectory:</source>
        <translation>디렉터리를 자기 자신이나 하위 디렉터리로 이동할 수 없습니다:</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerCommands.cpp" line="258"/>
        <source>Failed to move the following files</source>
        <translation>다음 파일을 이동하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="30"/>
        <source>Follow the link</source>
        <translation>링크 따라가기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="45"/>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="51"/>
        <source>Create a symbolic link</source>
        <translation>심볼릭 링크 만들기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerMenu.cpp" line="56"/>
        <source>Create directory</source>
        <translation>디렉터리 만들기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerSearch.cpp" line="57"/>
        <source>Location: %1</source>
        <translation>위치: %1</translation>
    </message>
</context>
<context>
    <name>FileManagerDialog</name>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="50"/>
        <source>In root</source>
        <translation>루트로</translation>
    </message>
</context>
<context>
    <name>FilesModel</name>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="89"/>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="275"/>
        <location filename="../../src/browser/FilesModel.cpp" line="287"/>
        <source>Rename...</source>
        <translation>이름 바꾸기...</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="277"/>
        <source>The name &quot;%1&quot; cannot be used.</source>
        <translation>이름 &quot;%1&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="288"/>
        <source>The name &quot;%1&quot; could not be used.</source>
        <translation>이름 &quot;%1&quot;을(를) 사용하지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="291"/>
        <source>It may already be taken in this directory.</source>
        <translation>이 디렉터리에서 이미 사용 중일 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ImageView</name>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="26"/>
        <source>Image is too large to preview (%1 × %2).</source>
        <translation>이미지가 너무 커서 미리 볼 수 없습니다 (%1 × %2).</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="149"/>
        <source>There is not enough memory to show this image of %1 × %2: decoding it takes %3.</source>
        <translation>%1 × %2 크기의 이 이미지를 표시할 메모리가 부족합니다. 디코딩하는 데 %3이(가) 필요합니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="33"/>
        <location filename="../../src/preview/ImageView.cpp" line="172"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File is not available.</source>
        <translation>파일을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="34"/>
        <location filename="../../src/preview/ImageView.cpp" line="179"/>
        <source>File could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageDecode.cpp" line="35"/>
        <source>Unable to decode image.</source>
        <translation>이미지를 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="78"/>
        <source>Previous file</source>
        <translation>이전 파일</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="79"/>
        <source>Next file</source>
        <translation>다음 파일</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="80"/>
        <source>Fit to window</source>
        <translation>창에 맞추기</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="84"/>
        <source>Actual size</source>
        <translation>실제 크기</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="87"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="91"/>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="93"/>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="181"/>
        <source>File is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="199"/>
        <source>Image viewer</source>
        <translation>이미지 뷰어</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="235"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp" line="239"/>
        <source>The stowbox is a vault: its contents cannot be copied to the clipboard.</source>
        <translation>이 stowbox는 금고입니다: 내용을 클립보드에 복사할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/ImageView.cpp"/>
        <source>This image is damaged: only part of it could be shown.</source>
        <translation>이미지가 손상되었습니다. 일부만 표시할 수 있었습니다.</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="96"/>
        <source>About program %1</source>
        <translation>%1 프로그램 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="109"/>
        <source>Application version:</source>
        <translation>응용 프로그램 버전:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="110"/>
        <source>libVeltra version:</source>
        <translation>libVeltra 버전:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="111"/>
        <source>Release date:</source>
        <translation>출시일:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="124"/>
        <source>Copyright © 2026 stowbox.org. All rights reserved.</source>
        <translation>Copyright © 2026 stowbox.org. 모든 권리 보유.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="136"/>
        <source>Universal cross-platform stowbox with the ability to encrypt and compressed data</source>
        <translation>데이터 암호화와 압축을 지원하는 범용 크로스 플랫폼 stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="141"/>
        <source>What&apos;s new in %1:</source>
        <translation>%1의 새로운 기능:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoDialog.cpp" line="154"/>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
</context>
<context>
    <name>InfoFileDialog</name>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="76"/>
        <source>%1 - properties</source>
        <translation>%1 - 속성</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="102"/>
        <source>Not define</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="104"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="106"/>
        <source>Catalog</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="108"/>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="109"/>
        <source>Type:</source>
        <translation>형식:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Contains:</source>
        <translation>포함:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="121"/>
        <source>Catalogs: %1; Files: %2; Links: %3</source>
        <translation>디렉터리: %1, 파일: %2, 링크: %3</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="125"/>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="126"/>
        <source>%1 (%2B)</source>
        <translation>%1 (%2 B)</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="129"/>
        <source>Path:</source>
        <translation>경로:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="132"/>
        <source>Link to:</source>
        <translation>링크 대상:</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="134"/>
        <source>Undefined</source>
        <translation>정의되지 않음</translation>
    </message>
    <message>
        <location filename="../../src/browser/InfoFileDialog.cpp" line="136"/>
        <source>Modified:</source>
        <translation>수정한 날짜:</translation>
    </message>
</context>
<context>
    <name>InfoStowboxDialog</name>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="49"/>
        <source>About stowbox</source>
        <translation>stowbox 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="64"/>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="66"/>
        <source>System:</source>
        <translation>시스템:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="68"/>
        <source>Create:</source>
        <translation>만든 날짜:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="70"/>
        <source>Update:</source>
        <translation>업데이트:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>File dates:</source>
        <translation>파일 날짜:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>modification time</source>
        <translation>수정 시간</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="72"/>
        <source>packing time</source>
        <translation>압축 시간</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <source>Encryption:</source>
        <translation>암호화:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="74"/>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="76"/>
        <source>Read-only:</source>
        <translation>읽기 전용:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>Vault:</source>
        <translation>금고:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="78"/>
        <source>extracting to disk is forbidden</source>
        <translation>디스크로 압축을 푸는 것이 금지됨</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="80"/>
        <source>Author:</source>
        <translation>작성자:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="82"/>
        <source>Contacts:</source>
        <translation>연락처:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="84"/>
        <source>Copyright:</source>
        <translation>저작권:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/InfoStowboxDialog.cpp" line="89"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
</context>
<context>
    <name>LicenseDialog</name>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="101"/>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="125"/>
        <source>License agreement</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="116"/>
        <source>License text is unavailable.</source>
        <translation>사용권 텍스트를 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="127"/>
        <source>Language:</source>
        <translation>언어:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="129"/>
        <source>Accept the agreement</source>
        <translation>계약에 동의</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/LicenseDialog.cpp" line="131"/>
        <source>Discard</source>
        <translation>거부</translation>
    </message>
</context>
<context>
    <name>LogModel</name>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="104"/>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="105"/>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="106"/>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
</context>
<context>
    <name>LogViewerDialog</name>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="40"/>
        <source>Viewing logs</source>
        <translation>로그 보기</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="67"/>
        <source>Save to file</source>
        <translation>파일로 저장</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="136"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>Save logs</source>
        <translation>로그 저장</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="137"/>
        <source>Logs (*.%1)</source>
        <translation>로그 (*.%1)</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="145"/>
        <source>The log could not be saved.</source>
        <translation>로그를 저장하지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/LogViewerDialog.cpp" line="148"/>
        <source>Nothing was written to:
%1</source>
        <translation>다음 위치에 아무것도 기록되지 않았습니다:
%1</translation>
    </message>
</context>
<context>
    <name>MainInfoWidget</name>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="64"/>
        <source>Drag files or stowbox here,</source>
        <translation>파일이나 stowbox를 여기로 끌어 놓거나,</translation>
    </message>
    <message>
        <location filename="../../src/browser/MainInfoWidget.cpp" line="65"/>
        <source>or select the desired actions from the control panel</source>
        <translation>제어판에서 원하는 작업을 선택하세요</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp"/>
        <source>The files were extracted.</source>
        <translation>파일 압축을 풀었습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="115"/>
        <source>%1 [read-only]</source>
        <translation>%1 [읽기 전용]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp" line="117"/>
        <source>%1 [vault]</source>
        <translation>%1 [금고]</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="42"/>
        <location filename="../../src/window/MainWindowDragOut.cpp" line="50"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="167"/>
        <source>Extract files...</source>
        <translation>파일 압축 풀기...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="45"/>
        <source>Are you sure you want to reset all changes and create a new stowbox?</source>
        <translation>모든 변경 사항을 취소하고 새 stowbox를 만드시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="49"/>
        <source>Are you sure you want to close the stowbox and create a new stowbox?</source>
        <translation>stowbox를 닫고 새 stowbox를 만드시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="54"/>
        <source>Crete new stowbox?</source>
        <translation>새 stowbox를 만드시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="60"/>
        <source>Open files</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="73"/>
        <source>Open directory</source>
        <translation>디렉터리 열기</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="88"/>
        <source>The stowbox into which you want to add files is divided into parts. Files will be added directly to the container and written to disk.</source>
        <translation>파일을 추가하려는 stowbox가 여러 부분으로 분할되어 있습니다. 파일은 컨테이너에 직접 추가되고 디스크에 기록됩니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="90"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="216"/>
        <source>The operation will take some time. Continue?</source>
        <translation>작업에 시간이 걸립니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="91"/>
        <source>Adding files</source>
        <translation>파일 추가 중</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>Scanning files in a directory...</source>
        <translation>디렉터리의 파일을 검색하는 중...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="97"/>
        <source>File preparation</source>
        <translation>파일 준비</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="109"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="120"/>
        <source>Failed to add...</source>
        <translation>추가하지 못했습니다...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="110"/>
        <source>Failed to add the following paths</source>
        <translation>다음 경로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="122"/>
        <source>Failed to add the following items</source>
        <translation>다음 항목을 추가하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="146"/>
        <source>New files will be append to %1.%2.&lt;br&gt;Continue?</source>
        <translation>새 파일이 %1.%2에 추가됩니다.&lt;br&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="148"/>
        <source>Some files will be removed from %1.%2.&lt;br&gt;Continue?</source>
        <translation>일부 파일이 %1.%2에서 제거됩니다.&lt;br&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="150"/>
        <source>The changes made will be written to %1.%2.&lt;br&gt;Continue?</source>
        <translation>변경 내용이 %1.%2에 기록됩니다.&lt;br&gt;계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="154"/>
        <location filename="../../src/window/MainWindowFileList.cpp" line="175"/>
        <source>Save stowbox...</source>
        <translation>stowbox 저장 중...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="187"/>
        <source>Save stowbox error!</source>
        <translation>stowbox 저장 오류!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="188"/>
        <source>Can&apos;t save stowbox. Path: 
%1</source>
        <translation>stowbox를 저장할 수 없습니다. 경로: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="214"/>
        <source>The stowbox from which you want to delete files is divided into parts. Files will be deleted directly from the container and written to disk.</source>
        <translation>파일을 삭제하려는 stowbox가 여러 부분으로 분할되어 있습니다. 파일은 컨테이너에서 직접 삭제되고 변경 내용이 디스크에 기록됩니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="217"/>
        <source>Deleting files</source>
        <translation>파일 삭제 중</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="230"/>
        <source>Delete...</source>
        <translation>삭제...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="232"/>
        <source>The following items will be removed:</source>
        <translation>다음 항목이 제거됩니다:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="242"/>
        <source>Delete files...</source>
        <translation>파일 삭제...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="253"/>
        <source>Failed to delete...</source>
        <translation>삭제하지 못했습니다...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="254"/>
        <source>Failed to remove the following items</source>
        <translation>다음 항목을 제거하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="38"/>
        <source>Failed to unpack files...</source>
        <translation>파일 압축을 풀지 못했습니다...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="39"/>
        <source>Failed to unpack the following files</source>
        <translation>다음 파일의 압축을 풀지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="37"/>
        <source>The extraction was cancelled. These items were not extracted</source>
        <translation>압축 풀기가 취소되었습니다. 다음 항목은 추출되지 않았습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="67"/>
        <source>Diagnostic...</source>
        <translation>진단...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="78"/>
        <source>Diagnostic</source>
        <translation>진단</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="74"/>
        <source>Diagnostic process completed successfully!</source>
        <translation>진단이 완료되었습니다!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="79"/>
        <source>Errors were detected during the diagnostic process.</source>
        <translation>진단 중 오류가 발견되었습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="85"/>
        <source>Rebuild indexes</source>
        <translation>인덱스 다시 빌드</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="86"/>
        <source>During the process of rebuilding indexes, the Stowbox will be rewritten on disk</source>
        <translation>인덱스를 다시 빌드하는 동안 stowbox가 디스크에 다시 기록됩니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="87"/>
        <source>The process may take a long time. Continue?</source>
        <translation>이 과정은 오래 걸릴 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="91"/>
        <source>Rebuild indexes...</source>
        <translation>인덱스 다시 빌드...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="98"/>
        <source>Rebuild indexes process completed successfully!</source>
        <translation>인덱스 다시 빌드가 완료되었습니다!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowMaintenance.cpp" line="102"/>
        <source>Errors were detected during the rebuilding indexes.</source>
        <translation>인덱스를 다시 빌드하는 중 오류가 발견되었습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="25"/>
        <source>Are you sure you want to reset all changes and open %1?</source>
        <translation>모든 변경 사항을 취소하고 %1을(를) 여시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="27"/>
        <source>Are you sure you want to close the stowbox and open %1?</source>
        <translation>stowbox를 닫고 %1을(를) 여시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="29"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="38"/>
        <source>Enter password:</source>
        <translation>암호 입력:</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="45"/>
        <source>Loading stowbox...</source>
        <translation>stowbox 불러오는 중...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="71"/>
        <source>This stowbox was created by an older application version</source>
        <translation>이 stowbox는 이전 버전의 응용 프로그램으로 만들어졌습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="72"/>
        <source>The container format of previous versions is not supported: create a new archive with this version. The exact reason is in the log.</source>
        <translation>이전 버전의 컨테이너 형식은 지원되지 않습니다: 이 버전으로 새 압축 파일을 만드세요. 정확한 이유는 로그에 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="75"/>
        <source>Read stowbox error</source>
        <translation>stowbox 읽기 오류</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="76"/>
        <source>Can&apos;t read stowbox: 
%1</source>
        <translation>stowbox를 읽을 수 없습니다: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="77"/>
        <source>Possible reasons: a wrong password, a damaged container, or a container written by a newer library version — the latter happens when the shell is rolled back to an older build, and updating the application opens it again. The exact reason is in the log.</source>
        <translation>가능한 원인: 잘못된 암호, 손상된 컨테이너, 또는 더 새로운 라이브러리 버전으로 기록된 컨테이너 — 마지막 경우는 응용 프로그램을 이전 빌드로 되돌렸을 때 발생하며, 응용 프로그램을 업데이트하면 다시 열 수 있습니다. 정확한 이유는 로그에 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowOpen.cpp" line="94"/>
        <source>Enter password again</source>
        <translation>암호 다시 입력</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="71"/>
        <source>Create stowbox...</source>
        <translation>stowbox 만들기...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="88"/>
        <source>Create stowbox error!</source>
        <translation>stowbox 만들기 오류!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="89"/>
        <source>Can&apos;t create stowbox. Path: 
%1</source>
        <translation>stowbox를 만들 수 없습니다. 경로: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowCreate.cpp" line="97"/>
        <source>A file named
%1
appeared while the stowbox was being written and was left as it is. The stowbox was not created and nothing was replaced. To create it, add its files again and choose another name.</source>
        <translation>파일
%1
이(가) stowbox를 쓰는 동안 생겨서 그대로 두었습니다. stowbox는 만들어지지 않았고 아무것도 바뀌지 않았습니다. 만들려면 파일을 다시 추가하고 다른 이름을 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="39"/>
        <source>Archive parts are missing</source>
        <translation>아카이브의 일부가 없습니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Archive parts belong to another container</source>
        <translation>아카이브의 일부가 다른 컨테이너의 것입니다</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: the files of parts %1 next to the container belong to another container. Put this container&apos;s own parts in their place and repeat the extraction.</source>
        <translation>추출을 시작하지 않았습니다: 컨테이너 옆에 있는 부분 %1의 파일은 다른 컨테이너의 것입니다. 그 자리에 이 컨테이너의 부분을 두고 추출을 다시 실행하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp"/>
        <source>Extraction was not started: parts %1 are missing, and the files of parts %2 next to the container belong to another container. Put this container&apos;s own parts next to it and repeat the extraction.</source>
        <translation>추출을 시작하지 않았습니다: 부분 %1이(가) 없고, 컨테이너 옆에 있는 부분 %2의 파일은 다른 컨테이너의 것입니다. 이 컨테이너의 부분을 그 옆에 두고 추출을 다시 실행하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="40"/>
        <source>Extraction was not started: parts %1 are missing. Put them next to the container and repeat the extraction.</source>
        <translation>추출을 시작하지 않았습니다: 부분 %1이(가) 없습니다. 컨테이너 옆에 두고 추출을 다시 실행하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="49"/>
        <source>Extraction options</source>
        <translation>추출 옵션</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="51"/>
        <source>Delete parts after extraction</source>
        <translation>추출 후 부분 삭제</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="54"/>
        <source>A part is deleted when all its data has been extracted; the archive tree and sizes do not change. Repeating the extraction of the same files will require the original parts: the operation cannot be undone.</source>
        <translation>부분은 모든 데이터가 추출되면 삭제됩니다. 아카이브 트리와 크기는 바뀌지 않습니다. 같은 파일을 다시 추출하려면 원래 부분이 필요합니다: 이 작업은 되돌릴 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="73"/>
        <source>Extract stowbox to...</source>
        <translation>stowbox 압축 풀기 위치...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="90"/>
        <source>Continue the interrupted extraction?</source>
        <translation>중단된 추출을 이어서 하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="91"/>
        <source>Extraction was interrupted previously: %1% (%2 of %3 records, %4 of %5).</source>
        <translation>이전 추출이 중단되었습니다: %1% (레코드 %3개 중 %2개, %5 중 %4).</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="96"/>
        <source>Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="97"/>
        <source>Start over</source>
        <translation>처음부터 다시</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="116"/>
        <source>Extract stowbox...</source>
        <translation>stowbox 압축 풀기...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="128"/>
        <source>Unpack stowbox error!</source>
        <translation>stowbox 압축 풀기 오류!</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="129"/>
        <source>Can&apos;t unpack stowbox. Path: 
%1</source>
        <translation>stowbox의 압축을 풀 수 없습니다. 경로: 
%1</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowExtract.cpp" line="136"/>
        <source>Extract file(s) to...</source>
        <translation>파일 압축 풀기 위치...</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to reset all changes and exit?</source>
        <translation>모든 변경 사항을 취소하고 종료하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindow.cpp"/>
        <source>Are you sure you want to discard the unsaved changes and exit?</source>
        <translation>저장하지 않은 변경 사항을 버리고 종료하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MediaView</name>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="87"/>
        <source>Vinyl</source>
        <translation>바이닐</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="88"/>
        <source>Particles</source>
        <translation>입자</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="89"/>
        <source>Radial spectrum</source>
        <translation>방사형 스펙트럼</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="90"/>
        <source>Oscilloscope</source>
        <translation>오실로스코프</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaAudioPage.cpp" line="91"/>
        <source>No animation</source>
        <translation>애니메이션 없음</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="161"/>
        <source>Previous file</source>
        <translation>이전 파일</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="162"/>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="163"/>
        <source>Next file</source>
        <translation>다음 파일</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="182"/>
        <source>Position</source>
        <translation>위치</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="192"/>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="199"/>
        <source>Volume</source>
        <translation>볼륨</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaView.cpp" line="201"/>
        <source>Fullscreen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="46"/>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="106"/>
        <source>File is not available.</source>
        <translation>파일을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="57"/>
        <source>File could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>File is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="122"/>
        <source>Media player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp" line="192"/>
        <source>Unable to play media.</source>
        <translation>미디어를 재생할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>This video cannot be shown: this computer has no decoder for its %1 pictures. Only its sound is played.</source>
        <translation>이 동영상을 표시할 수 없습니다: 이 컴퓨터에는 %1 영상의 디코더가 없습니다. 소리만 재생됩니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends at %1 of %2: the rest of its data is missing.</source>
        <translation>파일이 %2 중 %1에서 끝납니다. 나머지 데이터가 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/MediaViewPlayback.cpp"/>
        <source>The file ends early: the rest of its data is missing.</source>
        <translation>파일이 중간에 끝납니다. 나머지 데이터가 없습니다.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="65"/>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="66"/>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="67"/>
        <source>Parameters</source>
        <translation>옵션</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="68"/>
        <source>Reference</source>
        <translation>도움말</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="69"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location filename="../../src/window/MenuBar.cpp" line="70"/>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
</context>
<context>
    <name>OpenWithDialog</name>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="71"/>
        <source>Open with</source>
        <translation>연결 프로그램</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="90"/>
        <source>Unknown file</source>
        <translation>알 수 없는 파일</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="93"/>
        <source>This file type is not recognized. Choose how to open it.</source>
        <translation>이 파일 형식을 인식할 수 없습니다. 여는 방법을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Text viewer</source>
        <translation>텍스트 뷰어</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="109"/>
        <source>Open as plain text</source>
        <translation>일반 텍스트로 열기</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Image viewer</source>
        <translation>이미지 뷰어</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="110"/>
        <source>Open as an image</source>
        <translation>이미지로 열기</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Media player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenWithDialog.cpp" line="111"/>
        <source>Open as audio/video</source>
        <translation>오디오/비디오로 열기</translation>
    </message>
</context>
<context>
    <name>ProgressBarDialog</name>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>read</source>
        <translation>읽기</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="43"/>
        <source>write</source>
        <translation>쓰기</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="45"/>
        <source>Buffer: %1 %2</source>
        <translation>버퍼: %1 %2</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarBuffers.cpp" line="47"/>
        <source>Max: %1</source>
        <translation>최대: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="175"/>
        <source>Processed: %1</source>
        <translation>처리됨: %1</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="179"/>
        <source>Speed: %1/s</source>
        <translation>속도: %1/s</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="183"/>
        <source>Ratio: %1%</source>
        <translation>압축률: %1%</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="195"/>
        <source>Attention !!!</source>
        <translation>주의!!!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="196"/>
        <source>Do you really want to cancel? &lt;br&gt;All operations will be interrupted!</source>
        <translation>정말 취소하시겠습니까? &lt;br&gt;모든 작업이 중단됩니다!</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="214"/>
        <source>Interrupted...</source>
        <translation>중단됨...</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="70"/>
        <source>minutes</source>
        <translation>분</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>days</source>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="71"/>
        <source>hours</source>
        <translation>시간</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>months</source>
        <translation>개월</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="72"/>
        <source>years</source>
        <translation>년</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>second</source>
        <translation>초</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="73"/>
        <source>minute</source>
        <translation>분</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>hour</source>
        <translation>시간</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="74"/>
        <source>day</source>
        <translation>일</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>month</source>
        <translation>개월</translation>
    </message>
    <message>
        <location filename="../../src/window/ProgressBarFile.cpp" line="75"/>
        <source>year</source>
        <translation>년</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is already in the stowbox, so it was not added again. Rename the file, or delete the stored one first.</source>
        <translation>%1이(가) 이미 stowbox에 있으므로 다시 추가하지 않았습니다. 파일 이름을 바꾸거나 먼저 저장된 파일을 삭제하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program moved the destination %1 while the files were extracted: the extracted files are all in %2.</source>
        <translation>파일을 추출하는 동안 다른 프로그램이 대상 %1을(를) 옮겼습니다. 추출된 파일은 모두 %2에 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder an earlier extraction left behind. It may hold files that extraction was replacing: look into it, keep what is yours, then delete it.</source>
        <translation>%1은(는) 이전 추출이 남긴 폴더입니다. 그 추출이 바꾸던 파일이 들어 있을 수 있습니다. 내용을 살펴보고 필요한 파일을 보관한 다음 폴더를 삭제하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>You may not write there, so nothing could be written. Choose a folder you may write to.</source>
        <translation>그곳에 쓸 권한이 없으므로 아무것도 쓸 수 없었습니다. 쓸 수 있는 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk is full, so not everything could be written. Free some space on it, or choose a folder on another disk.</source>
        <translation>디스크가 가득 차서 일부를 쓸 수 없었습니다. 디스크 공간을 확보하거나 다른 디스크의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The disk can only be read, so nothing could be written to it. Choose a folder on another disk.</source>
        <translation>디스크가 읽기 전용이므로 아무것도 쓸 수 없었습니다. 다른 디스크의 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>%1 is a folder that is not empty, so the item of that name was not put in its place. Move or rename the folder, then extract again.</source>
        <translation>%1은(는) 비어 있지 않은 폴더이므로 같은 이름의 항목을 그 자리에 두지 않았습니다. 폴더를 옮기거나 이름을 바꾼 다음 다시 추출하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox file is missing: it was deleted or moved after it was opened. Put it back, or open it where it is now.</source>
        <translation>stowbox 파일이 없습니다. 연 뒤에 삭제되었거나 옮겨졌습니다. 원래 위치로 되돌리거나 현재 위치에서 여십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>The stowbox was changed by another program since it was opened, so its files cannot be read from it. Open it again.</source>
        <translation>이 stowbox는 연 뒤에 다른 프로그램이 변경했으므로 파일을 읽을 수 없습니다. 다시 여십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is saving this stowbox right now, so nothing was written. Try again when it has finished.</source>
        <translation>다른 프로그램이 지금 이 stowbox를 저장하고 있으므로 아무것도 기록하지 않았습니다. 저장이 끝난 뒤 다시 시도하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp"/>
        <source>Another program is reading this stowbox right now, so nothing was written. Save again once that program has closed it.</source>
        <translation>다른 프로그램이 지금 이 stowbox를 읽고 있으므로 아무것도 기록하지 않았습니다. 그 프로그램이 닫은 뒤 다시 저장하십시오.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersReason.cpp" line="31"/>
        <source>The stowbox was changed by another program since it was opened, so nothing was written. Open it again before saving changes to it.</source>
        <translation>이 stowbox는 연 뒤에 다른 프로그램이 변경했으므로 아무것도 기록하지 않았습니다. 변경 사항을 저장하기 전에 다시 여십시오.</translation>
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
        <translation>이름은 비워 둘 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="19"/>
        <source>The name &quot;%1&quot; is not allowed.</source>
        <translation>이름 &quot;%1&quot;은(는) 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="23"/>
        <source>The character &quot;%1&quot; is not allowed in the name.</source>
        <translation>문자 &quot;%1&quot;은(는) 이름에 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/core/UiHelpersName.cpp" line="31"/>
        <source>The name is too long: %1 bytes in UTF-8, at most %2 are allowed.</source>
        <translation>이름이 너무 깁니다: UTF-8로 %1바이트이며, 최대 %2바이트까지 허용됩니다.</translation>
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
        <translation>파일 %1이(가) 큽니다: %2.</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="56"/>
        <source>Opening it takes at least %1 of memory. Continue?</source>
        <translation>여는 데 최소 %1의 메모리가 필요합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="24"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="58"/>
        <source>INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="25"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="59"/>
        <source>WARNING</source>
        <translation>경고</translation>
    </message>
    <message>
        <location filename="../../src/window/LogModel.cpp" line="26"/>
        <location filename="../../src/window/LogViewerDialog.cpp" line="60"/>
        <source>ERROR</source>
        <translation>오류</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <location filename="../../src/browser/FileManagerDialog.cpp" line="90"/>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="96"/>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="38"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="60"/>
        <location filename="../../src/window/MainWindowExtract.cpp" line="98"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="73"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../src/browser/FilesModel.cpp" line="295"/>
        <source>Show more...</source>
        <translation>자세히...</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="58"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="198"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../../src/preview/OpenPreview.cpp" line="59"/>
        <location filename="../../src/window/ProgressBarDialog.cpp" line="199"/>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <location filename="../../src/window/MainWindowFileList.cpp" line="160"/>
        <source>More details...</source>
        <translation>자세한 정보...</translation>
    </message>
</context>
<context>
    <name>SearchFilesModel</name>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <location filename="../../src/browser/SearchFilesModel.cpp" line="46"/>
        <source>Modified</source>
        <translation>수정한 날짜</translation>
    </message>
</context>
<context>
    <name>SearchLine</name>
    <message>
        <location filename="../../src/window/SearchLine.cpp" line="14"/>
        <source>Srearch...</source>
        <translation>검색...</translation>
    </message>
</context>
<context>
    <name>SetPasswordDialog</name>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="35"/>
        <source>Setting encryption options</source>
        <translation>암호화 옵션 설정</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="50"/>
        <source>Password mismatch!</source>
        <translation>암호가 일치하지 않습니다!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="57"/>
        <source>Password:</source>
        <translation>암호:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="58"/>
        <source>Confirm password:</source>
        <translation>암호 확인:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="60"/>
        <source>Show password</source>
        <translation>암호 표시</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SetPasswordDialog.cpp" line="70"/>
        <source>Encryption size:</source>
        <translation>암호화 크기:</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="24"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="31"/>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="98"/>
        <source>Author</source>
        <translation>작성자</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="32"/>
        <source>Stowbox</source>
        <translation>Stowbox</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="50"/>
        <source>The part size is too small</source>
        <translation>분할 크기가 너무 작습니다</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="52"/>
        <source>A part must hold at least 1 Mb. Choose a larger default part size, or 0 to create stowboxes without parts.</source>
        <translation>각 부분은 1 MB 이상이어야 합니다. 더 큰 기본 분할 크기를 선택하거나, 분할 없이 stowbox를 만들려면 0을 선택하세요.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset to default</source>
        <translation>기본값으로 재설정</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="77"/>
        <source>Reset settings to default?</source>
        <translation>설정을 기본값으로 재설정하시겠습니까?</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="79"/>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="80"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="103"/>
        <source>Attention!</source>
        <translation>주의!</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="104"/>
        <source>Changing the settings in this window may break the stowbox during creation. When changing these parameters, you must understand why you are doing this and what result you want to get.&lt;br&gt;If unsuccessful, you can return to the default settings by clicking the appropriate button.</source>
        <translation>이 창에서 설정을 변경하면 만드는 동안 stowbox가 손상될 수 있습니다. 이 매개변수를 변경할 때는 왜 변경하는지, 어떤 결과를 원하는지 이해해야 합니다.&lt;br&gt;실패한 경우 해당 버튼을 클릭하여 기본 설정으로 되돌릴 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialog.cpp" line="111"/>
        <source>Don&apos;t show again</source>
        <translation>다시 표시하지 않음</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="86"/>
        <source>Stowbox author details</source>
        <translation>stowbox 작성자 정보</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="88"/>
        <source>Enter your name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="90"/>
        <source>Enter copyright</source>
        <translation>저작권 정보를 입력하세요</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="99"/>
        <source>Copyright</source>
        <translation>저작권</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="100"/>
        <source>Contacts</source>
        <translation>연락처</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="101"/>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="112"/>
        <source>Stowbox settings</source>
        <translation>stowbox 설정</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="114"/>
        <source>Enable memory optimization</source>
        <translation>메모리 최적화 사용</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="120"/>
        <source>Default compression method:</source>
        <translation>기본 압축 방법:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="130"/>
        <source>Split into parts by default:</source>
        <translation>기본적으로 분할:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="131"/>
        <source>Maximum stowbox size:</source>
        <translation>최대 stowbox 크기:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="132"/>
        <source>Minimum size of one block:</source>
        <translation>블록 하나의 최소 크기:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="133"/>
        <source>Maximum size of one block:</source>
        <translation>블록 하나의 최대 크기:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="134"/>
        <source>Maximum cache size:</source>
        <translation>최대 캐시 크기:</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SettingsDialogPages.cpp" line="145"/>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
</context>
<context>
    <name>SupportUsDialog</name>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="54"/>
        <source>Support us</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <location filename="../../src/dialogs/SupportUsDialog.cpp" line="63"/>
        <source>Support our project</source>
        <translation>프로젝트를 후원해 주세요</translation>
    </message>
</context>
<context>
    <name>TextView</name>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="65"/>
        <source>Select Language Mode</source>
        <translation>언어 모드 선택</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="79"/>
        <source>No matching languages</source>
        <translation>일치하는 언어 없음</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="97"/>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="123"/>
        <location filename="../../src/preview/TextView.cpp" line="159"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Plain Text</source>
        <translation>일반 텍스트</translation>
    </message>
    <message>
        <location filename="../../src/preview/SyntaxModeSelector.cpp" line="133"/>
        <location filename="../../src/preview/TextView.cpp" line="160"/>
        <source>Syntax highlighting: %1</source>
        <translation>구문 강조: %1</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="57"/>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="64"/>
        <source>Match Case (%1)</source>
        <translation>대/소문자 구분 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="66"/>
        <source>Match Whole Word (%1)</source>
        <translation>단어 단위로 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="68"/>
        <source>Use Regular Expression (%1)</source>
        <translation>정규식 사용 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="83"/>
        <source>Previous Match (%1)</source>
        <translation>이전 일치 항목 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="86"/>
        <source>Next Match (%1)</source>
        <translation>다음 일치 항목 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="89"/>
        <source>Close (%1)</source>
        <translation>닫기 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="207"/>
        <source>Invalid pattern</source>
        <translation>잘못된 패턴</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="210"/>
        <source>No results</source>
        <translation>결과 없음</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2+</source>
        <translation>%1/%2+</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextSearchBar.cpp" line="212"/>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="127"/>
        <source>File list</source>
        <translation>파일 목록</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="143"/>
        <source>Word Wrap (%1)</source>
        <translation>자동 줄 바꿈 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="151"/>
        <source>Find (%1)</source>
        <translation>찾기 (%1)</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextView.cpp" line="209"/>
        <source>Text viewer</source>
        <translation>텍스트 뷰어</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="65"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File is not available.</source>
        <translation>파일을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="52"/>
        <source>There is not enough memory to show this file: opening it takes at least %1.</source>
        <translation>이 파일을 표시할 메모리가 부족합니다. 여는 데 최소 %1이(가) 필요합니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="77"/>
        <location filename="../../src/preview/TextViewLoad.cpp" line="88"/>
        <source>File could not be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="81"/>
        <source>File is empty.</source>
        <translation>파일이 비어 있습니다.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewLoad.cpp" line="112"/>
        <source>The whole file is loaded into memory: %1.</source>
        <translation>전체 파일이 메모리에 로드됩니다: %1.</translation>
    </message>
    <message>
        <location filename="../../src/preview/TextViewSidePanel.cpp" line="109"/>
        <source>%1, modified %2</source>
        <translation>%1, 수정한 날짜 %2</translation>
    </message>
</context>
<context>
    <name>UpdateNodesDialog</name>
    <message>
        <location filename="../../src/browser/UpdateNodesDialog.cpp" line="27"/>
        <source>Changes made</source>
        <translation>변경 내용</translation>
    </message>
</context>
<context>
    <name>UpdateNodesModel</name>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="58"/>
        <source>Action</source>
        <translation>작업</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="59"/>
        <source>Item</source>
        <translation>항목</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="60"/>
        <source>Target path</source>
        <translation>대상 경로</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="61"/>
        <source>Source path</source>
        <translation>원본 경로</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="81"/>
        <source>Added</source>
        <translation>추가됨</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="82"/>
        <source>Removed</source>
        <translation>제거됨</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="83"/>
        <source>Moved</source>
        <translation>이동됨</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="84"/>
        <source>Renamed</source>
        <translation>이름 바뀜</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="85"/>
        <source>Link created</source>
        <translation>링크 생성됨</translation>
    </message>
    <message>
        <location filename="../../src/browser/UpdateNodesModel.cpp" line="86"/>
        <source>Fold created</source>
        <translation>폴더 생성됨</translation>
    </message>
</context>
<context>
    <name>changelog</name>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="28"/>
        <source>Added container diagnostics</source>
        <translation>컨테이너 진단 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="29"/>
        <source>Added a log display window</source>
        <translation>로그 표시 창 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="30"/>
        <source>Improved application design</source>
        <translation>애플리케이션 디자인 개선</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="32"/>
        <source>New tools have been added for working with containers. Now such possibilities are available in the container as moving elements, creating new directories, creating new links (shortcuts)</source>
        <translation>컨테이너 작업을 위한 새 도구가 추가되었습니다. 이제 컨테이너에서 항목 이동, 새 디렉터리 만들기, 새 링크(바로 가기) 만들기 등의 기능을 사용할 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="36"/>
        <source>Improved interaction with the container file system</source>
        <translation>컨테이너 파일 시스템과의 상호 작용 개선</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="38"/>
        <source>Added project support window</source>
        <translation>프로젝트 후원 창 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="39"/>
        <source>Fixed errors in the container file system display tree</source>
        <translation>컨테이너 파일 시스템 표시 트리의 오류 수정</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="40"/>
        <source>Improved container operations progress dialog box</source>
        <translation>컨테이너 작업 진행률 대화 상자 개선</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="41"/>
        <source>Fixed some errors when working with the container</source>
        <translation>컨테이너 작업 시 일부 오류 수정</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="43"/>
        <source>Improved design of dialog boxes in the application</source>
        <translation>애플리케이션 대화 상자 디자인 개선</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="44"/>
        <source>Fixed some errors in working with containers</source>
        <translation>컨테이너 작업의 일부 오류 수정</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="45"/>
        <source>Added support for Snappy compression algorithm</source>
        <translation>Snappy 압축 알고리즘 지원 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="46"/>
        <source>Added support for Linux OS</source>
        <translation>Linux OS 지원 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="48"/>
        <source>Built-in preview for text and images on double-click</source>
        <translation>두 번 클릭으로 텍스트와 이미지를 내장 미리 보기</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="49"/>
        <source>Open-with dialog for unrecognized file types</source>
        <translation>인식할 수 없는 파일 형식을 위한 &quot;연결 프로그램&quot; 대화 상자</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="50"/>
        <source>Improved drag-and-drop on Windows and macOS</source>
        <translation>Windows 및 macOS에서 끌어서 놓기 개선</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="51"/>
        <source>Updated Veltra integration</source>
        <translation>Veltra 통합 업데이트</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="52"/>
        <source>Added more interface languages</source>
        <translation>인터페이스 언어 추가</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="54"/>
        <source>Syntax highlighting in the built-in text preview</source>
        <translation>내장 텍스트 미리 보기에서 구문 강조</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="55"/>
        <source>Zoom and a control panel in the image preview</source>
        <translation>이미지 미리 보기의 확대/축소 및 제어판</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="56"/>
        <source>Distinct icons for .sbx and .sbp files on Windows, macOS, and Linux</source>
        <translation>Windows, macOS, Linux에서 .sbx 및 .sbp 파일 전용 아이콘</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="58"/>
        <source>Linux desktop integration for .sbx and .sbp files</source>
        <translation>.sbx 및 .sbp 파일의 Linux 데스크톱 통합</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="59"/>
        <source>Fixed empty files when extracting a folder</source>
        <translation>폴더 추출 시 빈 파일이 생기는 문제 수정</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="62"/>
        <source>Full-file preview with a confirmation for large files</source>
        <translation>큰 파일은 확인 후 전체 파일 미리 보기</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="63"/>
        <source>Video and audio are extracted to a temporary folder for preview, with progress</source>
        <translation>미리 보기를 위해 비디오와 오디오를 진행률과 함께 임시 폴더에 추출</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="65"/>
        <source>Speed and compression ratio in the progress dialog</source>
        <translation>진행률 대화 상자에 속도와 압축률 표시</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="66"/>
        <source>An unreadable container now lists the possible causes, offers the log and a password retry</source>
        <translation>읽을 수 없는 컨테이너는 이제 가능한 원인을 나열하고 로그와 암호 재시도를 제공합니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="68"/>
        <source>Read-only containers: modifying actions are disabled and the window title says so</source>
        <translation>읽기 전용 컨테이너: 수정 작업이 비활성화되고 창 제목에 이를 표시합니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="70"/>
        <source>Invalid names and moving a folder into itself are rejected with a reason</source>
        <translation>잘못된 이름과 폴더를 자기 자신 안으로 이동하는 작업은 이유와 함께 거부됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="72"/>
        <source>Search starts at three characters; results are capped with the true found count shown</source>
        <translation>검색은 세 글자부터 시작되며, 결과는 상한이 있고 실제 찾은 개수가 표시됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="74"/>
        <source>A query that is too short is reported as such instead of zero results</source>
        <translation>너무 짧은 검색어는 결과 0개 대신 그 사실을 알려 줍니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="76"/>
        <source>Item dates now show the file modification time</source>
        <translation>항목 날짜에 이제 파일 수정 시간이 표시됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="79"/>
        <source>macOS disk image and installer package for Apple Silicon</source>
        <translation>Apple Silicon용 macOS 디스크 이미지 및 설치 패키지</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="80"/>
        <source>The console tool no longer crashes at startup on Apple Silicon</source>
        <translation>Apple Silicon에서 콘솔 도구가 더 이상 시작 시 충돌하지 않습니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="81"/>
        <source>Binaries are built for macOS 13 instead of the version of the build machine</source>
        <translation>바이너리는 빌드 머신 버전 대신 macOS 13용으로 빌드됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="83"/>
        <source>The macOS application ships with its own icon</source>
        <translation>macOS 애플리케이션에 고유 아이콘이 포함됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="84"/>
        <source>The disk image shows the product artwork as its background</source>
        <translation>디스크 이미지의 배경에 제품 아트워크가 표시됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="85"/>
        <source>Extraction now opens the chosen folder instead of its parent</source>
        <translation>추출 후 상위 폴더 대신 선택한 폴더가 열립니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="86"/>
        <source>On Linux the file manager finally opens after extraction</source>
        <translation>Linux에서 추출 후 드디어 파일 관리자가 열립니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="87"/>
        <source>Links in the file list wear a round alias badge, as in macOS Finder</source>
        <translation>파일 목록의 링크에 macOS Finder처럼 둥근 별칭 배지가 표시됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="88"/>
        <source>The splash screen group header reads ORVIK again</source>
        <translation>시작 화면의 그룹 머리글이 다시 ORVIK으로 표시됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="91"/>
        <source>Built-in audio and video player straight from the container, without extracting to disk</source>
        <translation>디스크에 추출하지 않고 컨테이너에서 바로 재생하는 내장 오디오 및 비디오 플레이어</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="93"/>
        <source>Vinyl, particles, radial spectrum and oscilloscope — a selectable music visualizer</source>
        <translation>바이닐, 파티클, 방사형 스펙트럼, 오실로스코프 — 선택 가능한 음악 시각화</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="95"/>
        <source>Vault: a read-only container that forbids extraction while previewing from memory</source>
        <translation>금고: 추출을 금지하고 메모리에서 미리 보기만 허용하는 읽기 전용 컨테이너</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="97"/>
        <source>Missing parts are listed by number instead of leaving a partial extraction</source>
        <translation>누락된 부분은 부분 추출을 남기는 대신 번호별로 나열됩니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="99"/>
        <source>An interrupted extraction can be resumed or started over</source>
        <translation>중단된 추출은 이어서 하거나 처음부터 다시 시작할 수 있습니다</translation>
    </message>
    <message>
        <location filename="../../src/core/AppTables.cpp" line="100"/>
        <source>The &quot;Delete parts after extraction&quot; option releases freed parts</source>
        <translation>&quot;추출 후 부분 삭제&quot; 옵션은 이미 처리된 부분을 해제합니다</translation>
    </message>
</context>
<context>
    <name>syntax::Definition</name>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="20"/>
        <source>Sources</source>
        <translation>소스</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="21"/>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="22"/>
        <source>Markup</source>
        <translation>마크업</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="23"/>
        <source>Configuration</source>
        <translation>구성</translation>
    </message>
    <message>
        <location filename="../../src/preview/syntax/Definition.cpp" line="24"/>
        <source>Other</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>PasswordEntry</name>
    <message>
        <location filename="../../src/dialogs/PasswordEntry.cpp"/>
        <source>White space cannot be part of a password.</source>
        <translation>암호에는 공백을 사용할 수 없습니다.</translation>
    </message>
</context>
</TS>
