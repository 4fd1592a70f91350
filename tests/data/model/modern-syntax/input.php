<?php
#[Attribute(Attribute::TARGET_CLASS)]
final class Route {
    public function __construct(#[Deprecated] public string $path = "/") {}
}
#[Route("/users/{id}")]
class Users {
    #[Inject] private ?Service $service = null;
    public function show(int $id): string {
        $label = match (true) { $id > 1 => "many", default => "one" };
        $twice = fn($v) => $v * 2;
        $len = strlen(...);
        return $this?->service?->name(id: $id) ?? $label;
    }
}
$double = fn($n) => $n * 2;
$triple = static fn(int $m): int => $m * 3;
$length = strlen(...);
array_map(fn($item) => $item * 2, [1]);
array_filter($list, static fn(?int $entry): bool => $entry > 0);
$text = match ($double(2)) { 4 => "four", default => "other" };
$user = new Users(service: null);
$name = $user?->show(id: 1);
function after(string $class = "x", int $enum = 1) {}
