// Placeholder until the schema tool lands.
int main() { return 0; }
