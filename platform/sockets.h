#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <chrono>

// Sockets as the system has them. Where it offers none of this (Windows) every function does
// nothing and tells nothing.
namespace sockets {

// Shuts a connected socket in both directions, so that a read blocked on it returns at once.
void shutDown(int socket);

// The socket has something to read, or the peer closed it or it failed, right now.
bool readableNow(int socket);

enum class Reply {
    Answered, // the server sent a first byte
    NoServer, // nothing takes connections there (refused, no such host)
    Silent,   // something took the connection but did not answer in time
    Stopped,  // a stop request came first
    Unknown,  // cannot be told from here
};

// Connects to a server, sends `request` and waits for the first byte of its answer, within
// `within`; a stop request seen leaves `grace` more. Without blocking, so that a frozen server
// or a stop request ends the wait. A local socket by its path:
Reply firstReply(const QByteArray &socketPath, const QByteArray &request,
                 std::chrono::milliseconds within, const std::atomic<bool> *stop,
                 std::chrono::milliseconds grace);
// A host's port over TCP, each address the name gives in turn:
Reply firstReply(const QString &host, int port, const QByteArray &request,
                 std::chrono::milliseconds within, const std::atomic<bool> *stop,
                 std::chrono::milliseconds grace);

} // namespace sockets
