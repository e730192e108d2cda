/*
 * Holds an IPv4 address and port, filled either from a host text in the constructor or from a
 * socket address in setSockAddr. A dotted address is parsed directly, and other text goes to the
 * resolver held in g_resolver. A host that cannot be resolved throws, whereas a bad port does not
 * and only shows in isValid.
 */
#include "Net/CInetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cstring>

#include "Net/Exception.h"

std::atomic<bool> CInetAddress::RetrieveNames(false);

namespace {

// Atomic because it can be swapped while another thread is constructing an address.
std::atomic<CInetAddress::Resolver> g_resolver(&CInetAddress::systemResolver);

}  // namespace

bool CInetAddress::systemResolver(const std::string& host, in_addr& address) {
    addrinfo hints = {};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    bool resolved = false;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0 && found) {
        // The hints ask for AF_INET only, which is what makes this cast valid; the first result is
        // taken.
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
        resolved = true;
    }
    if (found) freeaddrinfo(found);
    return resolved;
}

CInetAddress::Resolver CInetAddress::setResolver(Resolver resolver) {
    return g_resolver.exchange(resolver ? resolver : &CInetAddress::systemResolver);
}

CInetAddress::CInetAddress() : address_(), valid_(false) {
    address_.sin_family = AF_INET;
}

CInetAddress::CInetAddress(const char* host, int port) : host_(host ? host : ""), address_(), valid_(false) {
    address_.sin_family = AF_INET;
    // A port outside 1..65535, such as 70000, becomes 0, and isValid then returns false.
    address_.sin_port = htons(port > 0 && port <= 65535 ? static_cast<uint16_t>(port) : 0);
    if (inet_pton(AF_INET, host_.c_str(), &address_.sin_addr) == 1) {
        valid_ = true;
        return;
    }
    // An empty host skips the lookup and goes straight to the throw.
    if (!host_.empty()) valid_ = g_resolver.load()(host_, address_.sin_addr);
    if (!valid_) throw ESocket(("Hostname resolution failed for " + host_).c_str(), false);
}

void CInetAddress::setSockAddr(const sockaddr_in& address) {
    address_ = address;
    address_.sin_family = AF_INET;
    valid_ = true;
    host_ = ipAddress();
    if (RetrieveNames.load()) {
        char name[NI_MAXHOST];
        // NI_NAMEREQD makes the lookup fail when there is no name, so host_ keeps the dotted
        // address set above.
        if (getnameinfo(reinterpret_cast<const sockaddr*>(&address_), sizeof address_, name, sizeof name,
                        nullptr, 0, NI_NAMEREQD) == 0) {
            host_ = name;
        }
    }
}

bool CInetAddress::isValid() const {
    return valid_ && address_.sin_port != 0;
}

int CInetAddress::port() const {
    return ntohs(address_.sin_port);
}

std::string CInetAddress::ipAddress() const {
    char text[INET_ADDRSTRLEN];
    if (!inet_ntop(AF_INET, &address_.sin_addr, text, sizeof text)) return std::string();
    return text;
}

std::string CInetAddress::asString() const {
    return host_ + ":" + std::to_string(port()) + " (" + ipAddress() + ")";
}
