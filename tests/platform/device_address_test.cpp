// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/device_address.h"

#include <gmock/gmock.h>

#include "base/runtime_error.h"

namespace marlinset {
namespace {

TEST(DeviceAddress, IsReadWhateverItsHost) {
  const struct {
    const char *text, *host;
    int port;
    bool rfc2217;
  } kCases[] = {{"tcp://rack7:4001", "rack7", 4001, false},
                {" RFC2217://Rack_7.example.:1\n", "Rack_7.example.", 1, true},
                {"tcp://192.0.2.7:65535", "192.0.2.7", 65535, false},
                {"tcp://7up:000000080", "7up", 80, false},
                {"tcp://[::]:23", "::", 23, false},
                {"rfc2217://[2001:DB8::7]:4001", "2001:DB8::7", 4001, true},
                {"tcp://[::ffff:192.0.2.7]:9", "::ffff:192.0.2.7", 9, false},
                {"tcp://[fe80::1%eth0]:9", "fe80::1%eth0", 9, false},
                {"tcp://[1:2:3:4:5:6:7:8]:9", "1:2:3:4:5:6:7:8", 9, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_TRUE(IsAddress(c.text));
    ASSERT_EQ(AddressFault(c.text), "");
    const DeviceAddress address = ParseAddress(c.text);
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
    EXPECT_EQ(address.rfc2217, c.rfc2217);
  }
}

TEST(DeviceAddress, IsRefusedInWordsAndNeverAPath) {
  const struct {
    const char *text, *words;
  } kCases[] = {{"tcp://rack7", "names no port"},
                {"tcp://rack7:", "names no port"},
                {"tcp://[::1]", "names no port"},
                {"tcp://rack7:0", "port number 0 does not exist"},
                {"tcp://rack7:65536", "65536 does not"},
                {"tcp://rack7:99999999999", "does not exist"},
                {"tcp://rack7:+1", "has to be a port"},
                {"tcp://rack7:4001x", "has to be a port"},
                {"tcp://rack7:1 ;", "has to be a port"},
                {"tcp://[::1]4001", "have to follow the bracket"},
                {"tcp://::1:4001", "needs brackets"},
                {"tcp://[::1:4001", "not closed"},
                {"tcp://[1:2:3]:1", "is no IPv6"},
                {"tcp://[1::2::3]:1", "is no IPv6"},
                {"tcp://[12345::]:1", "is no IPv6"},
                {"tcp://[1:2:3:4:5:6:7::8]:1", "is no IPv6"},
                {"tcp://[::1%]:1", "is no IPv6"},
                {"tcp://[::1.2.3]:1", "is no IPv6"},
                {"tcp://[1.2.3.4::]:1", "is no IPv6"},
                {"tcp://192.168.1:4001", "is no IPv4"},
                {"tcp://192.168.1.256:1", "is no IPv4"},
                {"tcp://192.168.010.1:1", "is no IPv4"},
                {"tcp://0x7f000001:1", "is no IPv4"},
                {"tcp://operator:secret@rack7:4001", "no user and no password"},
                {"tcp://rack7:4001/", "nothing may follow"},
                {"tcp://rack7:4001?a", "nothing may follow"},
                {"tcp://:4001", "names no host"},
                {"tcp://ra ck:1", "cannot be the name"},
                {"tcp://r\x1B[2J\u202E:1", "\"r\\x1B[2J\\u202E\" cannot"},
                {"tcp://[\x1B]:1", "\"\\x1B\" is no IPv6"},
                {"tcp://rack..7:1", "cannot be the name"},
                {"tcp://-rack:1", "cannot be the name"},
                {"tcp://r\xC3\xA4"
                 "ck:1",
                 "cannot be the name"},
                {"tcp:rack7:4001", "two slashes"},
                {"RFC2217:/rack7:4001", "two slashes"},
                {"telnet://rack7:23", "cannot begin with telnet://"},
                {"://", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsAddress(c.text), *c.words != '\0');
    EXPECT_THAT(AddressFault(c.text), testing::HasSubstr(c.words));
    for (const std::string& said : {AddressFault(c.text), ShownDevice(c.text)})
      EXPECT_THAT(said, testing::Not(testing::HasSubstr("secret")));
    if (*c.words) {
      EXPECT_THROW(ParseAddress(c.text), RuntimeError);
    }
  }
  EXPECT_EQ(ShownDevice(" TCP://me:se/cret@x@rack7:1\n"), "tcp://…@rack7:1");
  EXPECT_EQ(ShownDevice("/dev/ttyS0@\x07"), "/dev/ttyS0@\\x07");
  for (const char* path :
       {"/dev/ttyUSB0", "ttyS0", "./tcp:unit", "../a://b", "/dev/serial/by-id/usb-0:1", "", "C:"})
    EXPECT_FALSE(IsAddress(path)) << path;
}

TEST(DeviceAddress, OfOneDeviceHasManySpellings) {
  const struct {
    const char *a, *b;
    bool same;
  } kCases[] = {{"tcp://rack7:4001", "TCP://RACK7.:04001", true},
                {"tcp://rack7:4001", "rfc2217://rack7:4001", true},
                {"tcp://[::1]:9", "tcp://[0:0::0001]:9", true},
                {"tcp://[::ffff:1.2.3.4]:9", "tcp://[::FFFF:102:304]:9", true},
                {"tcp://[fe80::1%eth0]:9", "tcp://[fe80::1%eth1]:9", false},
                {"tcp://rack7:4001", "tcp://rack7:4002", false},
                {"tcp://rack7", "tcp://rack7:", false},
                {"null", "/dev/../dev/null", true},
                {"/dev/null", "/dev/zero", false},
                {"/dev/noSuch", "/dev/../dev/noSuch", false},
                {"/dev/null", "tcp://rack7:1", false},
                {"tcp://localhost:1", "tcp://127.0.0.1:1", true},
                {"tcp://[::1]:1", "tcp://LocalHost.:1", true},
                {"tcp://[::ffff:192.0.2.7]:1", "tcp://192.0.2.7:1", true}};
  for (const auto& c : kCases) EXPECT_EQ(SameDevice(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
}  // namespace marlinset
