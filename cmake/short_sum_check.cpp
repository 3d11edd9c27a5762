// Whether the compiler adds up 16-bit words in a loop right once its vectoriser takes the loop on: four
// 16-bit accumulators, each "add in int, narrow to 16 bits", over four records and one more behind them, as
// the engine once summed its trick estimates. GCC 12.2 at -O2 and -O3 (native and mingw-w64) hands on lanes
// of the last iteration in place of the finished sums and prints 6242; right is 10484. There is no
// undefined behaviour here. Exit code 0: right; 1: the compiler has the fault.
#include <cstdio>

struct Est {
  short a = 0, b = 0, c = 0, d = 0;
};
struct Block {
  short row[24] = {};
};

static void Sum(Est& t, const Block& blk) {
  t = Est{};
  for (int k = 0; k < 4; ++k) {
    const short* e = &blk.row[4 * k];
    t.a = short(t.a + e[0]);
    t.b = short(t.b + e[1]);
    t.c = short(t.c + e[2]);
    t.d = short(t.d + e[3]);
  }
  const short* x = &blk.row[16];
  t.a = short(t.a + x[0]);
  t.b = short(t.b + x[1] / 10);
  t.c = short(t.c + x[2]);
  t.d = short(t.d + x[3] / 10);
}

__attribute__((noinline)) int Rate(const Block& blk) {
  Est t;
  Sum(t, blk);
  return t.a * 1000 + t.b * 100 + t.c * 10 + t.d;
}

int main() {
  Block b;
  for (int k = 0; k < 4; ++k) {
    b.row[4 * k] = short(1 + k);
    b.row[4 * k + 1] = 1;
    b.row[4 * k + 2] = 2;
    b.row[4 * k + 3] = 1;
  }
  const int sum = Rate(b);
  std::printf("%d\n", sum);
  return sum == 10484 ? 0 : 1;
}
