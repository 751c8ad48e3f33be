#include "Application.h"

int main() {
    return run_application();
}
