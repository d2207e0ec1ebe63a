#pragma once
// Message kinds of the game-server protocol, the record that carries a received message to the main
// thread, and the reasons a socket connection ends.
#include <string>

/// Message kinds ("m") of the server's JSON messages.
struct NetMsg {
    static constexpr int NET_MSG_LOGIN = 1;
    static constexpr int NET_PUSH_MSG = 2;
    static constexpr int NET_MSG_TICK = -1;
    static constexpr int NET_MSG_PLAYERINFO = 10;
    static constexpr int NET_MSG_PLAYERNAMEDO = 11;
};

/// One received reply: its kind and its JSON text. Made on the socket's I/O thread, used on the main thread.
struct NetStruct {
    int mid = 0;
    std::string content;
};

/// Why a socket connection ended: a failure (read error, broken framing) or the server closing it.
enum class DisType { Exception = 0, Disconnect = 1 };

inline const char* DisTypeName(DisType type) {
    return type == DisType::Exception ? "Exception" : "Disconnect";
}
