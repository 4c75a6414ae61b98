// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/network_test.h"

#include <QTest>

#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <iterator>

namespace {

// Checks the rule that tells from interface flags and address families whether the machine is on a
// network. A table of hand-made lists exercises the rule without touching the real interfaces, and
// a last test runs it on the loopback entries the system reports. Each entry pairs one address
// family with its interface's flags, so one interface can fill several entries.
constexpr unsigned int UpAndRunning = IFF_UP | IFF_RUNNING;

}  // namespace

using InterfaceAddresses = std::vector<InterfaceAddress>;
Q_DECLARE_METATYPE(InterfaceAddresses)

class TestNetworkTest : public QObject {
    Q_OBJECT
private slots:
    void whatCountsAsANetwork_data();
    void whatCountsAsANetwork();
    void theSystemListsItsLoopback();
};

void TestNetworkTest::whatCountsAsANetwork_data()
{
    QTest::addColumn<InterfaceAddresses>("addresses");
    QTest::addColumn<bool>("alive");

    const InterfaceAddresses loopback{{UpAndRunning | IFF_LOOPBACK, AF_PACKET},
                                      {UpAndRunning | IFF_LOOPBACK, AF_INET},
                                      {UpAndRunning | IFF_LOOPBACK, AF_INET6}};
    // Takes the row's entries by value and puts the three loopback ones ahead of them, so a rule
    // that looked at the first entry alone would fail the rows that expect true.
    auto withLoopback = [&](InterfaceAddresses others) {
        others.insert(others.begin(), loopback.begin(), loopback.end());
        return others;
    };
    QTest::newRow("no interface") << InterfaceAddresses{} << false;
    QTest::newRow("the loopback alone") << loopback << false;
    QTest::newRow("an IPv4 address") << withLoopback({{UpAndRunning, AF_PACKET}, {UpAndRunning, AF_INET}}) << true;
    QTest::newRow("an IPv6 address alone") << InterfaceAddresses{{UpAndRunning, AF_INET6}} << true;
    QTest::newRow("a hardware address alone") << withLoopback({{UpAndRunning, AF_PACKET}}) << false;
    QTest::newRow("an entry without an address") << withLoopback({{UpAndRunning, AF_UNSPEC}}) << false;
    QTest::newRow("up, but its cable out") << withLoopback({{IFF_UP, AF_INET}}) << false;
    QTest::newRow("down") << withLoopback({{IFF_RUNNING, AF_INET}, {0, AF_INET6}}) << false;
    // Five entries in all: three of the loopback, one lacking IFF_RUNNING and a last one that
    // qualifies. Its extra broadcast and multicast bits must not matter, so the rule cannot
    // compare the flags for equality with UpAndRunning.
    QTest::newRow("one down, another on a network")
        << withLoopback({{IFF_UP, AF_INET}, {UpAndRunning | IFF_BROADCAST | IFF_MULTICAST, AF_INET6}}) << true;
}

void TestNetworkTest::whatCountsAsANetwork()
{
    // Only an interface other than the loopback, up, running and with an IP address, is a network.
    QFETCH(InterfaceAddresses, addresses);
    QFETCH(bool, alive);

    QCOMPARE(anyInterfaceOnNetwork(addresses), alive);
}

void TestNetworkTest::theSystemListsItsLoopback()
{
    // The system's list carries each interface's flags and each address's family: the loopback
    // is listed, with an address when it is up, and alone it is never a network.
    InterfaceAddresses loopback;
    std::ranges::copy_if(interfaceAddresses(), std::back_inserter(loopback),
                         [](const InterfaceAddress& address) { return address.flags & IFF_LOOPBACK; });
    // QSKIP returns from the test, so front() below has an entry to read.
    if (loopback.empty())
        QSKIP("This machine has no loopback");

    if (loopback.front().flags & IFF_UP)
        QVERIFY(std::ranges::any_of(loopback, [](const InterfaceAddress& address) {
            return address.family == AF_INET || address.family == AF_INET6;
        }));
    QVERIFY(!anyInterfaceOnNetwork(loopback));
}

QTEST_GUILESS_MAIN(TestNetworkTest)
#include "tst_network_test.moc"
