// Writes dec.tbl: the 83 standard DQT codes in ascending order, one byte
// each, the low byte of the code's value (the code is an octal number).
// Codes from octal 400 on lose their ninth bit here; the program adds 256
// back for entries 51 to 83.
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    static const int codes[] = {
        023,  025,  026,  031,  032,  043,  047,  051,  054,  065,  071,  072,  073,  074,  0114, 0115, 0116,
        0125, 0131, 0132, 0134, 0143, 0152, 0155, 0156, 0162, 0165, 0172, 0174, 0205, 0223, 0226, 0243, 0244,
        0245, 0251, 0261, 0263, 0265, 0271, 0306, 0311, 0315, 0331, 0343, 0346, 0351, 0364, 0365, 0371, 0411,
        0412, 0413, 0423, 0431, 0432, 0445, 0464, 0465, 0466, 0503, 0506, 0516, 0532, 0546, 0565, 0606, 0612,
        0624, 0627, 0631, 0632, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754,
    };
    static_assert(sizeof codes / sizeof codes[0] == 83);
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    bool ok = true;
    for (int code : codes) ok = ok && std::fputc(code & 0xFF, out) != EOF;
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) std::fprintf(stderr, "%s: write failed\n", argv[1]);
    return ok ? 0 : 1;
}
