<?php
declare(strict_types=1);

namespace App\Models;

use App\Contracts\Greeter;
use InvalidArgumentException as Invalid;

require_once __DIR__ . '/Model.php';

interface Greeter
{
    public function greet(string $greeting): string;
}

trait HasTimestamps
{
    protected ?\DateTimeImmutable $createdAt = null;

    public function touch(): static
    {
        $this->createdAt = new \DateTimeImmutable();
        return $this;
    }
}

enum Role: string
{
    case Admin = 'admin';
    case Guest = 'guest';

    public function label(): string
    {
        return ucfirst($this->value);
    }
}

final class User extends Model implements Greeter
{
    use HasTimestamps;

    public const DEFAULT_ROLE = Role::Guest;
    private static int $count = 0;
    public int|float $score = 0;

    public function __construct(
        private readonly string $name,
        protected ?Role $role = null,
    ) {
        self::$count++;
    }

    public function greet(string $greeting): string
    {
        return "{$greeting}, {$this->name}";
    }

    private function secret(): void {}
}

$u = new User('Ann');
echo $u->greet('Hello');
