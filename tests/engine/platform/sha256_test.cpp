/*
 * Checks the SHA-256 hasher against published digests, then checks that neither the way input is
 * cut up nor an early Finish changes the result.
 */
#include "engine/platform/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KnownDigest {
  std::string Message;
  const char* Hex;
};

TEST(Sha256, MatchesStandardTestVectors) {
  const KnownDigest vectors[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits in the first block, so padding spills into a second one.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {std::string(1'000'000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
  };
  for (const auto& [message, hex] : vectors) {
    EXPECT_EQ(Engine::Sha256::HexOf(message), hex) << "message of " << message.size() << " bytes";
  }
}

TEST(Sha256, PiecewiseInputGivesTheSameDigestAsOneWhole) {
  std::string message;
  // The cast wraps at 256, and since 7 is odd the 300 bytes take every byte value, including zero
  // and those above 127.
  for (int i = 0; i < 300; ++i) message.push_back(static_cast<char>(i * 7));
  const std::string whole = Engine::Sha256::HexOf(message);
  // The sizes sit around the 64-byte block: 55 is the longest message whose padding still fits one
  // block, and 129 covers two blocks and a byte.
  for (std::size_t piece : {1u, 55u, 63u, 64u, 65u, 129u}) {
    Engine::Sha256 hasher;
    for (std::size_t at = 0; at < message.size(); at += piece) hasher.Update(message.substr(at, piece));
    EXPECT_EQ(Engine::Sha256::ToHex(hasher.Finish()), whole) << "pieces of " << piece;
  }
}

TEST(Sha256, FinishLeavesTheHasherReadyForMoreInput) {
  Engine::Sha256 hasher;
  hasher.Update("ab");
  EXPECT_EQ(Engine::Sha256::ToHex(hasher.Finish()), Engine::Sha256::HexOf("ab"));
  // The digest of "abc" shows that Finish neither clears the earlier input nor leaves its padding
  // in the running state.
  hasher.Update("c");
  EXPECT_EQ(Engine::Sha256::ToHex(hasher.Finish()), Engine::Sha256::HexOf("abc"));
}

}  // namespace
