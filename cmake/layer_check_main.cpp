// Entry point of the layer check programs: they exist only to be linked.
int main() { return 0; }
