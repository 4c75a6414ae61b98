// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network_test.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

bool InterfaceNetworkTest::isNetworkAlive()
{
    // A failed listing comes back empty and so counts as no network.
    return anyInterfaceOnNetwork(interfaceAddresses());
}

std::vector<InterfaceAddress> interfaceAddresses()
{
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return {};
    std::vector<InterfaceAddress> addresses;
    // An entry may carry a null address, so its family is read only after a check.
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next)
        addresses.push_back({entry->ifa_flags, entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC});
    freeifaddrs(list);
    return addresses;
}

bool anyInterfaceOnNetwork(const std::vector<InterfaceAddress>& addresses)
{
    // One entry must meet every condition by itself: an Ethernet card's AF_PACKET entry fails even
    // when up and running, while its AF_INET entry passes.
    return std::any_of(addresses.begin(), addresses.end(), [](const InterfaceAddress& address) {
        const bool upAndRunning = (address.flags & IFF_UP) && (address.flags & IFF_RUNNING);
        const bool internet = address.family == AF_INET || address.family == AF_INET6;
        return upAndRunning && !(address.flags & IFF_LOOPBACK) && internet;
    });
}
