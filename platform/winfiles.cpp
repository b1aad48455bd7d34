/*
 * Wraps Win32 file calls for Qt callers, with failures given back as values or text instead of
 * exceptions. A file is opened first and judged through its handle, so the checks and the later
 * reads concern the same object. Locking works on a file that is already open, while the
 * comparison of two names and the drive query need only paths.
 */
#include "platform/winfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <thread>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace winfiles {

namespace {

// The system's own words for an error code.
QString systemText(DWORD code)
{
    wchar_t *buffer = nullptr;
    // The system allocates the buffer here, hence the LocalFree below. With no text for the code
    // the length is 0 and the bare number is shown instead.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed()
                          : QStringLiteral("error %1").arg(code);
    LocalFree(buffer);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

std::wstring nativeOf(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Opened to read attributes only: no device is started and no share mode is taken from others.
HANDLE openForQuery(const QString &path)
{
    return CreateFileW(nativeOf(path).c_str(), 0,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

} // namespace

// Ownership moves from the handle to the descriptor and then to `file`, and each failure closes
// whichever holds it at that point. Success is a result whose fault is still None.
Opened openRegular(const QString &path, qint64 maxSize, QFile &file)
{
    Opened result;
    // FILE_FLAG_BACKUP_SEMANTICS lets a folder be opened too, to be named for what it is.
    const HANDLE handle = CreateFileW(nativeOf(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        result.fault = OpenFault::CannotOpen;
        result.error = systemText(GetLastError());
        return result;
    }
    BY_HANDLE_FILE_INFORMATION info = {};
    // The type is asked first, so a device or pipe is turned away before file information is
    // requested from it.
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        result.fault = OpenFault::NotRegular;
        return result;
    }
    // The size comes in two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    const qint64 size = (qint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > maxSize) {
        CloseHandle(handle);
        result.fault = OpenFault::TooLarge;
        return result;
    }
    // From here the descriptor owns the handle, so a later failure must call _close and not
    // CloseHandle as well.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        result.fault = OpenFault::CannotOpen;
        result.error = QStringLiteral("it cannot be read");
        return result;
    }
    // AutoCloseHandle makes `file` close the descriptor, and with it the handle, when it is closed
    // or destroyed.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        _close(fd);
        result.fault = OpenFault::CannotOpen;
        result.error = file.errorString();
    }
    return result;
}

std::optional<QString> lockForAppend(QFile &file, std::chrono::milliseconds wait,
                                     std::chrono::milliseconds retry)
{
    // `file` must already be open, since the lock belongs to its handle.
    const HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    const auto giveUp = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // Both halves together give offset 0x7FFFFFFFFFFFFFFE, just below the largest signed
        // 64-bit value.
        OVERLAPPED where = {};
        where.Offset = appendLockOffsetLow;
        where.OffsetHigh = appendLockOffsetHigh;
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                       &where))
            return std::nullopt;
        const DWORD error = GetLastError();
        if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING)
            return std::nullopt; // a file system without locks: appended to as before
        // The time is checked after an attempt, so a wait of zero still tries once. Whole seconds
        // are reported: 1500 ms reads as 1 s.
        if (std::chrono::steady_clock::now() >= giveUp)
            return QStringLiteral("another program has held it locked for %1 s")
                .arg(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
        std::this_thread::sleep_for(retry);
    }
}

bool sameFile(const QString &a, const QString &b)
{
    const auto identity = [](const QString &path, BY_HANDLE_FILE_INFORMATION &info) {
        const HANDLE handle = openForQuery(path);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const bool ok = GetFileInformationByHandle(handle, &info);
        CloseHandle(handle);
        return ok;
    };
    BY_HANDLE_FILE_INFORMATION left = {};
    BY_HANDLE_FILE_INFORMATION right = {};
    // A path that cannot be opened equals nothing, not even itself, so two missing files are not
    // the same file.
    return identity(a, left) && identity(b, right) &&
           left.dwVolumeSerialNumber == right.dwVolumeSerialNumber &&
           left.nFileIndexHigh == right.nFileIndexHigh && left.nFileIndexLow == right.nFileIndexLow;
}

std::optional<QString> networkDrive(const QString &folder)
{
    const QString native = QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
    if (native.startsWith(QLatin1String("\\\\")) && !native.startsWith(QLatin1String("\\\\?\\")) &&
        !native.startsWith(QLatin1String("\\\\.\\")))
        return QStringLiteral("a network share");
    if (native.size() >= 2 && native.at(1) == QLatin1Char(':')) {
        // GetDriveTypeW wants the root with its trailing backslash, so Z:\data is asked about as
        // Z:\.
        const std::wstring root = native.left(2).toStdWString() + L"\\";
        if (GetDriveTypeW(root.c_str()) == DRIVE_REMOTE)
            return QStringLiteral("a network drive");
    }
    return std::nullopt;
}

} // namespace winfiles
