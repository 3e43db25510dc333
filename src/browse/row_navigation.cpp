#include "browse/row_navigation.h"

int NextRow(int visibleCount, int current, bool forward) {
  if (visibleCount <= 0) return -1;
  if (current < 0 || current >= visibleCount) return forward ? 0 : visibleCount - 1;
  return forward ? (current + 1) % visibleCount : (current + visibleCount - 1) % visibleCount;
}
