// Links every object of a model library against Qt Core alone.
int main() { return 0; }
