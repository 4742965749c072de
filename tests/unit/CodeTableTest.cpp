/*
 * Checks LoadCodeTable, which fills a CodeTable from the dec.tbl file in a given folder. The table
 * found in the build's binary folder must match known values and rise strictly from entry to
 * entry. A missing or too short file must fail and leave an already filled table as it was.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "codec/CodeTable.h"

using namespace vrt;

namespace fs = std::filesystem;

TEST(CodeTable, TheShippedTableHoldsTheStandardDqtCodes) {
    CodeTable table;
    ASSERT_TRUE(LoadCodeTable(VRT_BIN_DIR, table).Ok());
    // Entries 1..50 are below 256 (octal 400), entries 51..83 above.
    EXPECT_EQ(table.Codes[0], 023);
    EXPECT_EQ(table.Codes[1], 025);
    EXPECT_EQ(table.Codes[49], 0371);
    EXPECT_EQ(table.Codes[50], 0411);
    EXPECT_EQ(table.Codes[82], 0754);
    // Each entry must be larger than the one before it, so the table holds no duplicates and stays
    // sorted.
    for (std::size_t i = 1; i < CodeTableSize; ++i) EXPECT_LT(table.Codes[i - 1], table.Codes[i]) << i;
}

TEST(CodeTable, MissingOrShortFileIsAnErrorAndKeepsTheTable) {
    const fs::path folder = fs::temp_directory_path() / ("vrt-codetable-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    CodeTable table;
    table.Codes[0] = 77;

    auto missing = LoadCodeTable(folder.string(), table);
    EXPECT_FALSE(missing.Ok());
    EXPECT_NE(missing.Message().find("dec.tbl"), std::string::npos) << missing.Message();

    // 82 bytes is one short of the 83 entries, so the load fails and the 77 set above survives.
    std::ofstream(folder / "dec.tbl", std::ios::binary) << std::string(82, '\x01');
    EXPECT_FALSE(LoadCodeTable(folder.string(), table).Ok());
    EXPECT_EQ(table.Codes[0], 77);

    // With 83 bytes all set to 1, entry 49 reads 1 and entry 50 reads 257. So the loader adds 256
    // to the entries from index 50 on, matching the split noted in the first test.
    std::ofstream(folder / "dec.tbl", std::ios::binary) << std::string(83, '\x01');
    ASSERT_TRUE(LoadCodeTable(folder.string(), table).Ok());
    EXPECT_EQ(table.Codes[49], 1);
    EXPECT_EQ(table.Codes[50], 257);
    fs::remove_all(folder);
}
