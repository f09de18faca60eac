// The program that makes the test programs' shared precompiled header
// (formwright_test_compilation in cmake/Formwright.cmake); it is never run.
int main() { return 0; }
