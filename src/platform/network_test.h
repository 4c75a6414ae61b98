// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Whether the machine is on a network at all, which the help asks before it opens its page.
class NetworkTest {
public:
    virtual ~NetworkTest() = default;
    virtual bool isNetworkAlive() = 0;
};

// On a network when some interface other than the loopback is up, running and has an address.
class InterfaceNetworkTest : public NetworkTest {
public:
    bool isNetworkAlive() override;
};

// One entry of the system's interface list: the flags of its interface (IFF_UP, ...) and the
// family of its address (AF_INET, ...), AF_UNSPEC when it has none. An interface appears once
// for each of its addresses, and on Linux once more for its hardware address (AF_PACKET).
struct InterfaceAddress {
    unsigned int flags;
    int family;
};

// The machine's interface list as it stands now; empty when the system cannot give it.
std::vector<InterfaceAddress> interfaceAddresses();

// Whether an interface that is up, running and not the loopback has an IPv4 or IPv6 address.
bool anyInterfaceOnNetwork(const std::vector<InterfaceAddress>& addresses);
