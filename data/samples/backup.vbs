' Резервная копия папки с сайтом
Option Explicit

Const SOURCE_FOLDER = "C:\www\site"
Dim fso, target, stamp, count

Set fso = CreateObject("Scripting.FileSystemObject")
stamp = Year(Now) & "-" & Right("0" & Month(Now), 2) & "-" & Right("0" & Day(Now), 2)
target = "D:\backup\site-" & stamp

If Not fso.FolderExists(target) Then
    fso.CreateFolder target
End If

count = 0
Dim file
For Each file In fso.GetFolder(SOURCE_FOLDER).Files
    If DateDiff("d", file.DateLastModified, #2024-01-01#) < 0 Then
        file.Copy target & "\" & file.Name, True
        count = count + 1
    End If
Next

MsgBox "Скопировано файлов: " & count, vbInformation, "Резервная копия"
