#pragma once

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
