#pragma once

#include <netinet/in.h>

#include <atomic>
#include <string>

// An IPv4 address and port.
class CInetAddress {
public:
    // When true, setSockAddr looks the host name up by address.
    static std::atomic<bool> RetrieveNames;

    // Looks a host name up: true with its first IPv4 address. May be called
    // on any thread.
    using Resolver = bool (*)(const std::string& host, in_addr& address);
    // The system's resolver (getaddrinfo).
    static bool systemResolver(const std::string& host, in_addr& address);
    // Makes `resolver` (null: the system's) the one names go to; returns the
    // one it replaces.
    static Resolver setResolver(Resolver resolver);

    // Not valid.
    CInetAddress();
    // `host` is taken as a dotted IPv4 address, else resolved by name through
    // the resolver in place. Throws ESocket "Hostname resolution failed for <host>".
    CInetAddress(const char* host, int port);

    // Takes the address and port; the host name becomes the dotted address, or
    // the looked-up name when RetrieveNames is set.
    void setSockAddr(const sockaddr_in& address);

    // Resolved, and the port is not 0.
    bool isValid() const;
    // Host byte order.
    int port() const;
    std::string ipAddress() const;
    const std::string& hostName() const { return host_; }
    // "host:port (dotted)".
    std::string asString() const;
    const sockaddr_in& sockAddr() const { return address_; }

private:
    std::string host_;
    sockaddr_in address_;
    bool valid_;
};
