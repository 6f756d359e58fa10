# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: the release folder installed for the current user, without administrator
# rights, under the user's own programs folder; Start-menu shortcuts; an entry among the
# installed programs whose uninstaller removes exactly what was installed; and, ticked by
# default, the typeface Lincoln installed for the current user (what Glyfotest checks).
#
# Built by scripts/build-windows with makensis -INPUTCHARSET UTF8 and these definitions:
#   RELEASE    the build's release.nsh: VERSION, PUBLISHER, HOMEPAGE, COPYRIGHT
#   STAGE      the release folder to install
#   FILES      the generated .nsh listing its files (InstallFiles, UninstallFiles, SIZE_KB)
#   ICON       the programs' icon
#   LICENSE    the licence text shown before installing
#   OUTFILE    the installer to write

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WinMessages.nsh"
!include "FileFunc.nsh"
!include "${RELEASE}"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"
!define FONTS_KEY "Software\Microsoft\Windows NT\CurrentVersion\Fonts"
# Windows' own folder for fonts installed by one user (Windows 10 1809 and later).
!define USER_FONTS "$LOCALAPPDATA\Microsoft\Windows\Fonts"

Name "Velmora"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Velmora ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
!define MUI_FINISHPAGE_RUN "$INSTDIR\velmora.exe"

!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

# The user's own language when it is one of these, else English.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Czech"

LangString GameName ${LANG_ENGLISH} "Velmora and Glyfotest"
LangString GameName ${LANG_CZECH} "Velmora a Glyfotest"
LangString FontName ${LANG_ENGLISH} "Install the typeface Lincoln for me"
LangString FontName ${LANG_CZECH} "Nainstalovat mi písmo Lincoln"
LangString GameRunning ${LANG_ENGLISH} "Velmora is running. Close the game, then choose Retry."
LangString GameRunning ${LANG_CZECH} "Velmora běží. Ukončete hru a pak zvolte Opakovat."

!macro VersionKeys LANG
    VIAddVersionKey /LANG=${LANG} "ProductName" "Velmora"
    VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
    VIAddVersionKey /LANG=${LANG} "FileDescription" "Velmora ${VERSION} installer"
    VIAddVersionKey /LANG=${LANG} "CompanyName" "${PUBLISHER}"
    VIAddVersionKey /LANG=${LANG} "LegalCopyright" "${COPYRIGHT}"
!macroend
!insertmacro VersionKeys ${LANG_ENGLISH}
!insertmacro VersionKeys ${LANG_CZECH}

# Every folder on the way to FOLDER that does not exist yet is recorded, deepest first, before it
# is made: the uninstaller removes exactly those again (when they are empty), never a folder the
# user had before.
!macro RecordNewFolders FOLDER
    StrCpy $0 "${FOLDER}"
    ${DoUntil} ${FileExists} "$0\*.*"
        StrCpy $1 0
        ${Do}
            ReadRegStr $2 HKCU "${UNINSTALL_KEY}" "CreatedFolder $1"
            ${If} $2 == ""
            ${OrIf} $2 == $0
                ${ExitDo}
            ${EndIf}
            IntOp $1 $1 + 1
        ${Loop}
        WriteRegStr HKCU "${UNINSTALL_KEY}" "CreatedFolder $1" "$0"
        ${GetParent} "$0" $2
        ${If} $2 == ""
            ${ExitDo}
        ${EndIf}
        StrCpy $0 $2
    ${Loop}
!macroend

Section "!$(GameName)" SecGame
    SectionIn RO
    !insertmacro RecordNewFolders "$INSTDIR"
    !insertmacro InstallFiles
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    # Shortcuts start in the installed folder, where the game finds its data.
    SetShellVarContext current
    !insertmacro RecordNewFolders "$SMPROGRAMS\Velmora"
    CreateDirectory "$SMPROGRAMS\Velmora"
    CreateShortcut "$SMPROGRAMS\Velmora\Velmora.lnk" "$INSTDIR\velmora.exe"
    CreateShortcut "$SMPROGRAMS\Velmora\Glyfotest.lnk" "$INSTDIR\Glyfotest.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmora"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

# A face the user installed before is left to the user: only a face this installer put there is
# marked as its own and taken away again by the uninstaller.
!macro InstallFace FILE NAME
    ReadRegStr $0 HKCU "${FONTS_KEY}" "${NAME}"
    ${If} $0 == ""
        SetOutPath "${USER_FONTS}"
        File "${STAGE}\fonts\${FILE}"
        WriteRegStr HKCU "${FONTS_KEY}" "${NAME}" "${USER_FONTS}\${FILE}"
        WriteRegStr HKCU "${UNINSTALL_KEY}" "InstalledFace ${FILE}" "${NAME}"
        System::Call 'gdi32::AddFontResourceW(w "${USER_FONTS}\${FILE}") i'
    ${EndIf}
!macroend

!macro RemoveFace FILE
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstalledFace ${FILE}"
    ${If} $0 != ""
        System::Call 'gdi32::RemoveFontResourceW(w "${USER_FONTS}\${FILE}") i'
        Delete "${USER_FONTS}\${FILE}"
        DeleteRegValue HKCU "${FONTS_KEY}" $0
    ${EndIf}
!macroend

Section "$(FontName)" SecFont
    !insertmacro RecordNewFolders "${USER_FONTS}"
    !insertmacro InstallFace "Lincoln-Regular.ttf" "Lincoln (TrueType)"
    !insertmacro InstallFace "Lincoln-Bold.ttf" "Lincoln Bold (TrueType)"
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=1000
SectionEnd

# Windows cannot remove the files of a running program: the game holds the mutex
# "Velmora.Running" while it runs (game/platform/sdl/system/host_windows.cpp), and the uninstaller
# waits for the player to close it. Run silently (/S), it removes nothing and ends with error
# level 2 (seen by whoever waits for it, as with "Uninstall.exe /S _?=FOLDER").
!define SYNCHRONIZE 0x00100000
Function un.onInit
    ${Do}
        System::Call 'kernel32::OpenMutexW(i ${SYNCHRONIZE}, i 0, w "Velmora.Running") p .r0'
        ${If} $0 = 0
            ${ExitDo}
        ${EndIf}
        System::Call 'kernel32::CloseHandle(p r0)'
        MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(GameRunning)" /SD IDCANCEL IDRETRY again
        SetErrorLevel 2
        Quit
        again:
    ${Loop}
FunctionEnd

Section "Uninstall"
    !insertmacro RemoveFace "Lincoln-Regular.ttf"
    !insertmacro RemoveFace "Lincoln-Bold.ttf"
    SendMessage ${HWND_BROADCAST} ${WM_FONTCHANGE} 0 0 /TIMEOUT=1000

    SetShellVarContext current
    Delete "$SMPROGRAMS\Velmora\Velmora.lnk"
    Delete "$SMPROGRAMS\Velmora\Glyfotest.lnk"

    # Only the files the installer put there, never the folder's whole contents: the folder may
    # be one the user chose and shares with other files.
    !insertmacro UninstallFiles
    Delete "$INSTDIR\Uninstall.exe"

    # The folders the installer made, deepest first; one that holds anything else stays.
    StrCpy $1 0
    ${Do}
        ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "CreatedFolder $1"
        ${If} $0 == ""
            ${ExitDo}
        ${EndIf}
        RMDir "$0"
        IntOp $1 $1 + 1
    ${Loop}
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
